<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About</source>
        <translation>À propos de Quorrel</translation>
    </message>
    <message>
        <source>Written by</source>
        <translation>Écrit par</translation>
    </message>
    <message>
        <source>the Quorrel team</source>
        <translation>l’équipe Quorrel</translation>
    </message>
    <message>
        <source>Feb 2001</source>
        <translation>févr. 2001</translation>
    </message>
    <message>
        <source>today is the 20th</source>
        <translation>nous sommes le 20</translation>
    </message>
    <message>
        <source>Version 2.0</source>
        <translation>Version 2.0</translation>
    </message>
    <message>
        <source>email me if you find bugs</source>
        <translation>écrivez-moi si vous trouvez des bugs</translation>
    </message>
    <message>
        <source>Written by the Quorrel team</source>
        <translation>Écrit par l’équipe Quorrel</translation>
    </message>
    <message>
        <source>Dated %1</source>
        <translation>Date&#xa0;: %1</translation>
    </message>
    <message>
        <source>Quorrel %1</source>
        <translation>Quorrel %1</translation>
    </message>
    <message>
        <source>two:two</source>
        <translation>deux:deux</translation>
    </message>
    <message>
        <source>domino %1</source>
        <translatorcomment>Same as the English.</translatorcomment>
        <translation>domino %1</translation>
    </message>
    <message>
        <source>one:four</source>
        <translation>un:quatre</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>click me to continue</source>
        <translation>cliquez ici pour continuer</translation>
    </message>
</context>
<context>
    <name>AccessibleNames</name>
    <message>
        <source>row %1 column %2</source>
        <translation>ligne %1 colonne %2</translation>
    </message>
    <message>
        <source>bar left of row %1 column %2</source>
        <translation>barre à gauche, ligne %1 colonne %2</translation>
    </message>
    <message>
        <source>bar right of row %1 column %2</source>
        <translation>barre à droite, ligne %1 colonne %2</translation>
    </message>
    <message>
        <source>bar between row %1 column %2 and row %3 column %4</source>
        <translation>barre entre ligne %1 colonne %2 et ligne %3 colonne %4</translation>
    </message>
    <message>
        <source>bar above row %1 column %2</source>
        <translation>barre au-dessus, ligne %1 colonne %2</translation>
    </message>
    <message>
        <source>bar below row %1 column %2</source>
        <translation>barre en dessous, ligne %1 colonne %2</translation>
    </message>
    <message>
        <source>border</source>
        <translation>bord</translation>
    </message>
    <message>
        <source>joint of domino %1</source>
        <translation>milieu du domino %1</translation>
    </message>
    <message>
        <source>wall, locked</source>
        <translation>mur, verrouillé</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>verrouillée</translation>
    </message>
    <message>
        <source>wall</source>
        <translation>mur</translation>
    </message>
    <message>
        <source>open</source>
        <translation>ouverte</translation>
    </message>
    <message>
        <source>row %1 columns %2</source>
        <extracomment>%2 lists column numbers, joined by the next entry: &quot;2 and 5&quot;.</extracomment>
        <translation>ligne %1 colonnes %2</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the rows of a list of places: &quot;row 1 column 2, row 3 column 1&quot;.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 on no free square</source>
        <translation>aucun %1 sur les cases libres</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>%1, free, row %2 column %3</source>
        <translation>%1, libre, ligne %2 colonne %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>domino %1, on the board</source>
        <translation>domino %1, sur le plateau</translation>
    </message>
    <message>
        <source>board</source>
        <translation>plateau</translation>
    </message>
    <message>
        <source>Drag it onto the bar between its two numbers, or onto one of their squares. Right-click to ring where its numbers stand.</source>
        <translation>Faites-le glisser sur la barre entre ses deux nombres, ou sur l’une de leurs cases. Un clic droit entoure les cases où figurent ses nombres.</translation>
    </message>
    <message>
        <source>%1 located: %2</source>
        <translation>%1 repéré&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 located: %2; %3</source>
        <translation>%1 repéré&#xa0;: %2&#xa0;; %3</translation>
    </message>
    <message>
        <source>no domino %1:%2</source>
        <translation>pas de domino %1:%2</translation>
    </message>
    <message>
        <source>cursor hidden; Esc again ends the game</source>
        <translation>curseur masqué&#xa0;; un second Échap termine la partie</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>colonne %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>ligne %1</translation>
    </message>
    <message>
        <source>%1, covered by %2, row %3 column %4</source>
        <extracomment>%1 is the square&apos;s number, %2 the domino on it, such as 3:4.</extracomment>
        <translation>%1, occupée par %2, ligne %3 colonne %4</translation>
    </message>
    <message>
        <source>joint of %1</source>
        <extracomment>A bar that is the middle of a placed domino, such as 3:4; as few words as can be.</extracomment>
        <translation>milieu du %1</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <extracomment>A domino of the pile: &quot;0:0, 1 of 28&quot;, its place among those left and how many are.</extracomment>
        <translation>%1, %2 sur %3</translation>
    </message>
    <message>
        <source>%1:%1 puzzle. An arrow key starts play; K tells the keys; Esc ends the game.</source>
        <extracomment>K is the key that shows the keys&apos; help; it stays K in every language.</extracomment>
        <translation>Casse-tête %1:%1. Une touche fléchée lance la partie&#xa0;; K indique les touches&#xa0;; Échap termine la partie.</translation>
    </message>
    <message>
        <source>%1 covered</source>
        <translation>%1 occupée</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <extracomment>%2 lists the row&apos;s numbers left to right: &quot;1, 3 covered, 0&quot;.</extracomment>
        <translation>ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>column %1: %2</source>
        <extracomment>%2 lists the column&apos;s numbers top to bottom: &quot;1, 3 covered, 0&quot;.</extracomment>
        <translation>colonne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>placed %1, left %2, walls %3</source>
        <extracomment>S: dominoes on the board, dominoes in the pile, walls marked.</extracomment>
        <translation>posés %1, restants %2, murs %3</translation>
    </message>
    <message>
        <source>left edge</source>
        <translation>bord gauche</translation>
    </message>
    <message>
        <source>right edge</source>
        <translation>bord droit</translation>
    </message>
    <message>
        <source>top edge</source>
        <translation>bord du haut</translation>
    </message>
    <message>
        <source>bottom edge</source>
        <translation>bord du bas</translation>
    </message>
    <message>
        <source>first in the pile</source>
        <translation>premier de la pioche</translation>
    </message>
    <message>
        <source>last in the pile</source>
        <translation>dernier de la pioche</translation>
    </message>
    <message>
        <source>%1 lies here, at %2</source>
        <extracomment>%1 is a domino such as 3:4, %2 its squares: &quot;row 2 columns 3 and 4&quot;.</extracomment>
        <translation>%1 est posé ici, en %2</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>A domino that fits with this square and the one to its left, above, and so on.</extracomment>
        <translation>%1 à gauche</translation>
    </message>
    <message>
        <source>%1 right</source>
        <translation>%1 à droite</translation>
    </message>
    <message>
        <source>%1 above</source>
        <translation>%1 au-dessus</translation>
    </message>
    <message>
        <source>%1 below</source>
        <translation>%1 en dessous</translation>
    </message>
    <message>
        <source>nothing fits here</source>
        <translation>rien ne convient ici</translation>
    </message>
    <message>
        <source>fits here: %1</source>
        <extracomment>%1 lists the dominoes of the pile that fit with this square: &quot;3:4 right, 2:3 below&quot;.</extracomment>
        <translation>convient ici&#xa0;: %1</translation>
    </message>
    <message>
        <source>It can go nowhere now.</source>
        <translation>Il ne peut plus aller nulle part.</translation>
    </message>
    <message>
        <source>It can go at %1.</source>
        <extracomment>%1 lists pairs of free squares: &quot;row 2 columns 3 and 4, rows 1 and 2 column 5&quot;.</extracomment>
        <translation>Il peut aller en %1.</translation>
    </message>
    <message>
        <source>%1 is on the board at %2</source>
        <extracomment>%1 is a domino such as 3:4, %2 its squares: &quot;row 2 columns 3 and 4&quot;.</extracomment>
        <translation>%1 est sur le plateau en %2</translation>
    </message>
</context>
<context>
    <name>HelpTexts</name>
    <message>
        <source>This is a logic puzzle. The computer takes a set of dominoes, shuffles them and lays them out in a rectangle.</source>
        <translation>Voici un casse-tête logique. L’ordinateur prend un jeu de dominos, le mélange et dispose les dominos en rectangle.</translation>
    </message>
    <message>
        <source>It then shows you the grid of numbers, but not which of them belong together.</source>
        <translation>Il vous montre ensuite la grille des nombres, mais pas lesquels vont ensemble.</translation>
    </message>
    <message>
        <source>Your job is to divide the board by LOGIC, so that it forms a proper set of dominoes again.</source>
        <translation>À vous de redécouper le plateau par la LOGIQUE, pour qu’il forme de nouveau un vrai jeu de dominos.</translation>
    </message>
    <message>
        <source>  Click Close to return to the game, or the How button for instructions on using this interface.</source>
        <translation>  Cliquez sur Fermer pour revenir à la partie, ou sur le bouton Comment… pour apprendre à vous servir de cette interface.</translation>
    </message>
    <message>
        <source>Click (or right-click?) a little domino in the pile to locate its numbers on the board.</source>
        <translation>Cliquez (ou faites un clic droit&#xa0;?) sur un petit domino de la pioche pour repérer ses nombres sur le plateau.</translation>
    </message>
    <message>
        <source>Click a bar between two squares to mark it as a wall, or to unmark it.</source>
        <translation>Cliquez sur une barre entre deux cases pour y mettre un mur, ou pour l’enlever.</translation>
    </message>
    <message>
        <source>Drag a small domino onto an unmarked bar: for example, drag the 3:4 to a bar between a 3 and a 4. It may be a vertical or a horizontal bar.</source>
        <translation>Faites glisser un petit domino sur une barre sans mur&#xa0;: par exemple, le 3:4 sur une barre entre un 3 et un 4. La barre peut être verticale ou horizontale.</translation>
    </message>
    <message>
        <source>You can also drag a little domino onto a square, but then it may not lie in the direction you wanted.</source>
        <translation>Vous pouvez aussi faire glisser un petit domino sur une case, mais il risque alors de ne pas se poser dans le sens voulu.</translation>
    </message>
    <message>
        <source>The program only checks that a domino fits where you put it, not that this agrees with the solution it laid out. When all the small dominoes are on the board, you win.</source>
        <translation>Le programme vérifie seulement qu’un domino convient là où vous le posez, pas que cela corresponde à la disposition qu’il a tirée. Quand tous les petits dominos sont sur le plateau, vous avez gagné.</translation>
    </message>
    <message>
        <source>To remove a domino from the board, click the blue bar in its middle.</source>
        <translation>Pour retirer un domino du plateau, cliquez sur la barre bleue en son milieu.</translation>
    </message>
    <message>
        <source>Click Close to return to the game, or Tips for some general tips on solving this kind of puzzle.</source>
        <translation>Cliquez sur Fermer pour revenir à la partie, ou sur Astuces… pour quelques conseils généraux sur la façon de résoudre ce genre de casse-tête.</translation>
    </message>
    <message>
        <source>Go through the list of dominoes.</source>
        <translation>Passez en revue la liste des dominos.</translation>
    </message>
    <message>
        <source>Look for any pair that occurs ONLY ONCE on the board.</source>
        <translation>Cherchez toute paire qui n’apparaît qu’UNE SEULE FOIS sur le plateau.</translation>
    </message>
    <message numerus="yes">
        <source>It can be in any of four directions.  And remember, each digit appears %n times on this size grid.</source>
        <extracomment>%n is how often each digit occurs in the set on the board (5 to 11).</extracomment>
        <translation>
            <numerusform>Elle peut se présenter dans les quatre sens. Et n’oubliez pas&#xa0;: sur une grille de cette taille, chaque chiffre apparaît %n&#xa0;fois.</numerusform>
            <numerusform>Elle peut se présenter dans les quatre sens. Et n’oubliez pas&#xa0;: sur une grille de cette taille, chaque chiffre apparaît %n&#xa0;fois.</numerusform>
        </translation>
    </message>
    <message>
        <source>(I usually look for doubles first.)</source>
        <translation>(Moi, je commence en général par les doubles.)</translation>
    </message>
    <message>
        <source>Much can be learned by finding out what CAN&apos;T be done.</source>
        <translation>On apprend beaucoup en cherchant ce qui est IMPOSSIBLE.</translation>
    </message>
    <message>
        <source>Wherever you know that two squares cannot belong together, put a wall between the two numbers.</source>
        <translation>Partout où vous savez que deux cases ne peuvent pas aller ensemble, mettez un mur entre les deux nombres.</translation>
    </message>
    <message>
        <source>For example: you have already found the 2:5. Is there another 2 next to another 5?</source>
        <translation>Par exemple&#xa0;: vous avez déjà trouvé le 2:5. Y a-t-il un autre 2 à côté d’un autre&#xa0;5&#xa0;?</translation>
    </message>
    <message>
        <source>Is there any square on the board that could say &quot;All my neighbors are the same number&quot;?</source>
        <translation>Y a-t-il sur le plateau une case qui pourrait dire «&#xa0;Tous mes voisins portent le même nombre&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>For example, a 3 surrounded only by 6s.</source>
        <translation>Par exemple, un 3 entouré seulement de&#xa0;6.</translation>
    </message>
    <message>
        <source>If so, put a wall between any OTHER pairs of those same two numbers.</source>
        <translation>Si oui, mettez un mur entre toutes les AUTRES paires de ces deux mêmes nombres.</translation>
    </message>
    <message>
        <source>(Don&apos;t forget to check the corners.)</source>
        <translation>(N’oubliez pas de vérifier les coins.)</translation>
    </message>
    <message>
        <source>This one is a bit trickier.</source>
        <translation>Celle-ci est un peu plus subtile.</translation>
    </message>
    <message>
        <source>Are there two squares with the same number that could both say &quot;All my neighbors are the either A or B&quot;?</source>
        <translation>Y a-t-il deux cases portant le même nombre qui pourraient toutes deux dire «&#xa0;Tous mes voisins sont soit des A, soit des B&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>For example, two 3s surrounded only by 4s and 5s.</source>
        <translation>Par exemple, deux 3 entourés seulement de 4 et de&#xa0;5.</translation>
    </message>
    <message>
        <source>If so, put a wall between any other places where the first number touches one of the other two.</source>
        <translation>Si oui, mettez un mur partout ailleurs où le premier nombre touche l’un des deux autres.</translation>
    </message>
    <message>
        <source>If you followed this, you will understand &apos;Three, surrounded by three kinds&apos; and so on.</source>
        <translation>Si vous avez suivi, vous comprendrez «&#xa0;Trois cases cernées par trois nombres&#xa0;», et ainsi de suite.</translation>
    </message>
    <message>
        <source>Every domino covers two squares, so if the board is divided into two sections, each of them must hold an even number of squares.</source>
        <translation>Chaque domino couvre deux cases&#xa0;: si le plateau est coupé en deux parties, chacune doit donc contenir un nombre pair de cases.</translation>
    </message>
    <message>
        <source>Obvious, but worth remembering when two areas are joined by a thin bridge, or when a rectangular area touches the rest of the unsolved squares at one corner only.</source>
        <translation>C’est évident, mais bon à se rappeler quand deux zones ne sont reliées que par un pont étroit, ou quand une zone rectangulaire ne touche le reste des cases non résolues que par un seul coin.</translation>
    </message>
    <message>
        <source>Most boards have more than one solution.</source>
        <translation>La plupart des plateaux ont plus d’une solution.</translation>
    </message>
    <message>
        <source>That is no reason to start guessing, but a closed-off two by two area with 4 and 6 in one row and 6 and 2 in the other can be joined either way.</source>
        <translation>Ce n’est pas une raison pour jouer aux devinettes, mais une zone fermée de deux cases sur deux, avec 4 et 6 sur une ligne et 6 et 2 sur l’autre, peut s’assembler dans un sens comme dans l’autre.</translation>
    </message>
    <message>
        <source>The same goes for two separate areas holding, for example, 1,5,3,2 and 3,2,1,5. I&apos;ll let you work that one out.</source>
        <translation>Il en va de même pour deux zones séparées qui contiennent, par exemple, 1, 5, 3, 2 et 3, 2, 1, 5. Je vous laisse trouver pourquoi.</translation>
    </message>
    <message>
        <source>This can also happen on areas larger than 4 squares.</source>
        <translation>Cela peut aussi arriver sur des zones de plus de 4&#xa0;cases.</translation>
    </message>
    <message>
        <source>This is no lowering of standards: in a situation like the one in the diagram, a &quot;corner&quot;, even one in the middle of the board, with the same number twice on a diagonal, you can put a wall in either of the marked places.</source>
        <translation>Ce raccourci n’a rien de bâclé&#xa0;: dans une situation comme celle du schéma, c’est-à-dire un «&#xa0;coin&#xa0;», même au milieu du plateau, avec deux fois le même nombre sur une diagonale, vous pouvez mettre un mur à l’un ou l’autre des endroits marqués.</translation>
    </message>
    <message>
        <source>Can you work out why?</source>
        <translation>Voyez-vous pourquoi&#xa0;?</translation>
    </message>
    <message>
        <source>Try to see what would happen if ...</source>
        <translation>Essayez de voir ce qui se passerait si…</translation>
    </message>
    <message>
        <source>Especially when a move would lead to a dead end: then do the opposite.</source>
        <translation>Surtout quand un coup mènerait à une impasse&#xa0;: faites alors le contraire.</translation>
    </message>
    <message>
        <source>For example &quot;If I put a domino here, it would leave a 6:2 there and also there, which can&apos;t be good, so a wall goes there instead.&quot;</source>
        <translation>Par exemple&#xa0;: «&#xa0;Si je pose un domino ici, il restera un 6:2 là et aussi là, ce qui ne peut pas être bon&#xa0;; c’est donc plutôt un mur qui va ici.&#xa0;»</translation>
    </message>
    <message>
        <source>What other examples can you think of?</source>
        <translation>Quels autres exemples vous viennent à l’esprit&#xa0;?</translation>
    </message>
    <message>
        <source>Every change on the board affects other things, so recheck the board after every addition.</source>
        <translation>Chaque changement sur le plateau a des effets ailleurs&#xa0;: revérifiez donc le plateau après chaque ajout.</translation>
    </message>
    <message>
        <source>For example, putting a 6:0 on the board may take away a possible 0:4, leaving only one place with that pair (or with the 6:3, maybe).</source>
        <translation>Par exemple, poser un 6:0 sur le plateau peut ôter une place possible au 0:4 et ne laisser qu’un seul endroit pour cette paire (ou pour le 6:3, qui sait).</translation>
    </message>
    <message>
        <source>What other tips can you think of?</source>
        <translation>Quelles autres astuces vous viennent à l’esprit&#xa0;?</translation>
    </message>
</context>
<context>
    <name>HowWindow</name>
    <message>
        <source>How to use the program</source>
        <translation>Comment utiliser le programme</translation>
    </message>
    <message>
        <source>Welcome to Quorrel</source>
        <translation>Bienvenue dans Quorrel</translation>
    </message>
    <message>
        <source>&amp;Back to What</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Tips ...</source>
        <translation>&amp;Astuces…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>KeyHelp</name>
    <message>
        <source>The keys on the board:</source>
        <translation>Les touches du plateau&#xa0;:</translation>
    </message>
    <message>
        <source>Arrows: the first one shows the cursor on the top-left square; then they move from square to bar to square.</source>
        <translation>Flèches&#xa0;: la première fait apparaître le curseur sur la case en haut à gauche&#xa0;; ensuite, elles le déplacent de case en barre et de barre en case.</translation>
    </message>
    <message>
        <source>Home and End go to the edge of the row, Ctrl with an arrow to the edge in that direction, Ctrl+Home and Ctrl+End to the first and the last square.</source>
        <translation>Origine et Fin mènent au bord de la ligne, Ctrl avec une flèche au bord dans cette direction, Ctrl+Origine et Ctrl+Fin à la première et à la dernière case.</translation>
    </message>
    <message>
        <source>Space on a bar does what a click does: it marks a wall, removes it, or takes back the domino whose middle it is.</source>
        <translation>Sur une barre, Espace agit comme un clic&#xa0;: il pose un mur, l’enlève ou reprend le domino dont cette barre est le milieu.</translation>
    </message>
    <message>
        <source>Enter on a bar places the domino that its two squares show, if it is still in the pile.</source>
        <translation>Sur une barre, Entrée pose le domino que montrent ses deux cases, s’il est encore dans la pioche.</translation>
    </message>
    <message>
        <source>Two digits, such as 3 and then 4, ring where the numbers of 3:4 stand.</source>
        <translation>Deux chiffres, par exemple 3 puis 4, entourent les cases où figurent les nombres du 3:4.</translation>
    </message>
    <message>
        <source>Tab goes to New Puzzle and Exit, and back to the cursor.</source>
        <extracomment>New Puzzle and Exit are the board&apos;s two buttons, by their captions.</extracomment>
        <translation>Tab mène à Nouveau casse-tête et à Quitter, puis revient au curseur.</translation>
    </message>
    <message>
        <source>Esc hides the cursor; a second Esc ends the game.</source>
        <translation>Échap masque le curseur&#xa0;; un second Échap termine la partie.</translation>
    </message>
    <message>
        <source>K shows these keys again; F1 and the Help menu explain the puzzle.</source>
        <extracomment>K is the key itself; the board answers K in every language.</extracomment>
        <translation>K affiche de nouveau ces touches&#xa0;; F1 et le menu Aide expliquent le casse-tête.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Arrows</source>
        <extracomment>A key&apos;s name, as the manual page writes it in your language.</extracomment>
        <translation>Flèches</translation>
    </message>
    <message>
        <source>Home</source>
        <extracomment>Keys&apos; names, as the manual page writes them in your language.</extracomment>
        <translation>Origine</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Ctrl+arrows</source>
        <translation>Ctrl+flèches</translation>
    </message>
    <message>
        <source>Ctrl+Home</source>
        <translation>Ctrl+Origine</translation>
    </message>
    <message>
        <source>Ctrl+End</source>
        <translation>Ctrl+Fin</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>P</source>
        <extracomment>The key itself: the board answers P in every language.</extracomment>
        <translatorcomment>Same as the English.</translatorcomment>
        <translation>P</translation>
    </message>
    <message>
        <source>Two digits</source>
        <translation>Deux chiffres</translation>
    </message>
    <message>
        <source>Ctrl+Z takes back the last move, a wall or a domino; Ctrl+Shift+Z or Ctrl+Y makes it again.</source>
        <translation>Ctrl+Z annule le dernier coup, un mur ou un domino&#xa0;; Ctrl+Maj+Z ou Ctrl+Y le rétablit.</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translatorcomment>Same as the English.</translatorcomment>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z</source>
        <translation>Ctrl+Maj+Z</translation>
    </message>
    <message>
        <source>Ctrl+Y</source>
        <translatorcomment>Same as the English.</translatorcomment>
        <translation>Ctrl+Y</translation>
    </message>
    <message>
        <source>Tab</source>
        <translatorcomment>Same as the English.</translatorcomment>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>K</source>
        <extracomment>The key itself: the board answers K in every language.</extracomment>
        <translatorcomment>Same as the English.</translatorcomment>
        <translation>K</translation>
    </message>
    <message>
        <source>F1</source>
        <translatorcomment>Same as the English.</translatorcomment>
        <translation>F1</translation>
    </message>
    <message>
        <source>Space or Enter on a square says what fits there, or which domino covers it.</source>
        <translation>Sur une case, Espace ou Entrée dit ce qui y convient, ou quel domino la couvre.</translation>
    </message>
    <message>
        <source>R reads the cursor&apos;s row, C its column; S tells the dominoes placed and left and the walls.</source>
        <extracomment>R and C are the keys themselves; the board answers them in every language.</extracomment>
        <translation>R lit la ligne du curseur, C sa colonne&#xa0;; S indique les dominos posés et restants et les murs.</translation>
    </message>
    <message>
        <source>R</source>
        <extracomment>The keys themselves: the board answers R, C and S in every language.</extracomment>
        <translatorcomment>Same as the English.</translatorcomment>
        <translation>R</translation>
    </message>
    <message>
        <source>C</source>
        <translatorcomment>Same as the English.</translatorcomment>
        <translation>C</translation>
    </message>
    <message>
        <source>S</source>
        <translatorcomment>Same as the English.</translatorcomment>
        <translation>S</translation>
    </message>
    <message>
        <source>P goes into the pile and back; there Left and Right go through the dominoes left in order, Up and Down to the row above or below, Home and End to the first and the last, and Space or Enter rings where one&apos;s numbers stand.</source>
        <extracomment>P is the key itself; the board answers P in every language.</extracomment>
        <translation>P passe à la pioche et revient au plateau&#xa0;; dans la pioche, Gauche et Droite parcourent dans l’ordre les dominos restants, Haut et Bas mènent à la rangée du dessus ou du dessous, Origine et Fin au premier et au dernier, et Espace ou Entrée entoure les cases où figurent les nombres du domino choisi.</translation>
    </message>
</context>
<context>
    <name>MoveWords</name>
    <message>
        <source>border</source>
        <translation>bord</translation>
    </message>
    <message>
        <source>wall</source>
        <translation>mur</translation>
    </message>
    <message>
        <source>wall removed</source>
        <translation>mur enlevé</translation>
    </message>
    <message>
        <source>placed %1, the pile is empty</source>
        <translation>%1 posé, la pioche est vide</translation>
    </message>
    <message numerus="yes">
        <source>placed %1, %n dominoes left</source>
        <extracomment>%1 is a domino such as 3:4; %n counts the dominoes still in the pile.</extracomment>
        <translation>
            <numerusform>%1 posé, il reste %n domino</numerusform>
            <numerusform>%1 posé, il reste %n dominos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>taken back %1, %n dominoes left</source>
        <extracomment>%1 is a domino such as 3:4; %n counts the dominoes now in the pile.</extracomment>
        <translation>
            <numerusform>%1 repris, il reste %n domino</numerusform>
            <numerusform>%1 repris, il reste %n dominos</numerusform>
        </translation>
    </message>
    <message>
        <source>not placed: border</source>
        <translation>non posé&#xa0;: bord</translation>
    </message>
    <message>
        <source>%1 lies here already</source>
        <translation>%1 est déjà posé ici</translation>
    </message>
    <message>
        <source>not placed: a domino lies alongside</source>
        <translation>non posé&#xa0;: un domino est à côté</translation>
    </message>
    <message>
        <source>%1 not placed: wall</source>
        <translation>%1 non posé&#xa0;: mur</translation>
    </message>
    <message>
        <source>%1 not placed</source>
        <translation>%1 non posé</translation>
    </message>
    <message>
        <source>locked: a domino lies alongside</source>
        <translation>verrouillée&#xa0;: un domino est à côté</translation>
    </message>
    <message>
        <source>row %1 columns %2 and %3</source>
        <translation>ligne %1 colonnes %2 et %3</translation>
    </message>
    <message>
        <source>rows %1 and %2 column %3</source>
        <translation>lignes %1 et %2 colonne %3</translation>
    </message>
    <message>
        <source>nothing to undo</source>
        <translation>rien à annuler</translation>
    </message>
    <message>
        <source>nothing to redo</source>
        <translation>rien à rétablir</translation>
    </message>
    <message>
        <source>nothing undone: the board has changed</source>
        <translation>rien annulé&#xa0;: le plateau a changé</translation>
    </message>
    <message>
        <source>nothing redone: the board has changed</source>
        <translation>rien rétabli&#xa0;: le plateau a changé</translation>
    </message>
    <message>
        <source>undone: wall at %1</source>
        <translation>annulé&#xa0;: mur sur la %1</translation>
    </message>
    <message>
        <source>redone: wall at %1</source>
        <translation>rétabli&#xa0;: mur sur la %1</translation>
    </message>
    <message>
        <source>undone: wall removed at %1</source>
        <translation>annulé&#xa0;: mur enlevé sur la %1</translation>
    </message>
    <message>
        <source>redone: wall removed at %1</source>
        <translation>rétabli&#xa0;: mur enlevé sur la %1</translation>
    </message>
    <message numerus="yes">
        <source>undone: placed %1 at %2, %n dominoes left</source>
        <extracomment>%1 is a domino such as 3:4, %2 its squares; %n counts the pile.</extracomment>
        <translation>
            <numerusform>annulé&#xa0;: %1 posé en %2, il reste %n domino</numerusform>
            <numerusform>annulé&#xa0;: %1 posé en %2, il reste %n dominos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>redone: placed %1 at %2, %n dominoes left</source>
        <translation>
            <numerusform>rétabli&#xa0;: %1 posé en %2, il reste %n domino</numerusform>
            <numerusform>rétabli&#xa0;: %1 posé en %2, il reste %n dominos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>redone: taken back %1 at %2, %n dominoes left</source>
        <translation>
            <numerusform>rétabli&#xa0;: %1 repris en %2, il reste %n domino</numerusform>
            <numerusform>rétabli&#xa0;: %1 repris en %2, il reste %n dominos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>undone: taken back %1 at %2, %n dominoes left</source>
        <extracomment>%1 is a domino such as 3:4, %2 its squares; %n counts the pile.</extracomment>
        <translation>
            <numerusform>annulé&#xa0;: %1 repris en %2, il reste %n domino</numerusform>
            <numerusform>annulé&#xa0;: %1 repris en %2, il reste %n dominos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 not placed: it lies at %2</source>
        <extracomment>%1 is a domino such as 3:4, %2 the squares it lies on: &quot;row 2 columns 3 and 4&quot;.</extracomment>
        <translation>%1 non posé&#xa0;: il est déjà en %2</translation>
    </message>
</context>
<context>
    <name>Tip7Diagram</name>
    <message>
        <source>Example : In either of these cases, (notice the digonal in each case) ...</source>
        <translation>Exemple&#xa0;: dans chacun de ces cas (voyez leurs diagonales)…</translation>
    </message>
    <message>
        <source>... you can freely mark either one of the blue bars as a wall.</source>
        <translation>… vous pouvez, au choix, faire de l’une des barres bleues un mur.</translation>
    </message>
    <message>
        <source>Above, two corners of four squares: 3 and 5 over 6 and 3, and 0 and 2 over 2 and 5, each with the same number twice on a diagonal.</source>
        <translation>En haut, deux coins de quatre cases&#xa0;: 3 et 5 au-dessus de 6 et 3, et 0 et 2 au-dessus de 2 et 5, chacun avec le même nombre deux fois sur une diagonale.</translation>
    </message>
    <message>
        <source>Below, the same two corners with the marked places in blue: the bars right of and below the top-left square.</source>
        <translation>En bas, les deux mêmes coins avec les places marquées en bleu&#xa0;: les barres à droite et en dessous de la case en haut à gauche.</translation>
    </message>
</context>
<context>
    <name>TipWindow</name>
    <message>
        <source>&amp;1 Look for one-of-a-kinds</source>
        <translation>&amp;1 Cherchez les paires uniques</translation>
    </message>
    <message>
        <source>&amp;2 Build Walls</source>
        <translation>&amp;2 Construisez des murs</translation>
    </message>
    <message>
        <source>&amp;3 One, surrounded by one kind</source>
        <translation>&amp;3 Une case cernée par un seul nombre</translation>
    </message>
    <message>
        <source>&amp;4 Two, surrounded by two kinds</source>
        <translation>&amp;4 Deux cases cernées par deux nombres</translation>
    </message>
    <message>
        <source>&amp;5 Even amount of squares</source>
        <translation>&amp;5 Un nombre pair de cases</translation>
    </message>
    <message>
        <source>&amp;6 Multiple solutions are OK</source>
        <translation>&amp;6 Plusieurs solutions, c’est permis</translation>
    </message>
    <message>
        <source>&amp;7 Cut corners</source>
        <translation>&amp;7 Raccourcis dans les coins</translation>
    </message>
    <message>
        <source>&amp;8 Think ahead</source>
        <translation>&amp;8 Anticipez</translation>
    </message>
    <message>
        <source>&amp;9 Recheck the board</source>
        <translation>&amp;9 Revérifiez le plateau</translation>
    </message>
    <message>
        <source>Next &amp;Tip</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Tip # 1</source>
        <translation>Astuce n°&#xa0;1</translation>
    </message>
    <message>
        <source>Look for one-of-a-kinds</source>
        <translation>Cherchez les paires uniques</translation>
    </message>
    <message>
        <source>&amp;Back to How</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>Tip # 2</source>
        <translation>Astuce n°&#xa0;2</translation>
    </message>
    <message>
        <source>Build Walls</source>
        <translation>Construisez des murs</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>Tip # 3</source>
        <translation>Astuce n°&#xa0;3</translation>
    </message>
    <message>
        <source>One, Surrounded by one kind</source>
        <translation>Une case cernée par un seul nombre</translation>
    </message>
    <message>
        <source>Tip # 4</source>
        <translation>Astuce n°&#xa0;4</translation>
    </message>
    <message>
        <source>Two, Surrounded by two kinds</source>
        <translation>Deux cases cernées par deux nombres</translation>
    </message>
    <message>
        <source>Tip # 5</source>
        <translation>Astuce n°&#xa0;5</translation>
    </message>
    <message>
        <source>Even amount of squares</source>
        <translation>Un nombre pair de cases</translation>
    </message>
    <message>
        <source>Tip # 6</source>
        <translation>Astuce n°&#xa0;6</translation>
    </message>
    <message>
        <source>Multipe solutions are OK</source>
        <translation>Plusieurs solutions, c’est permis</translation>
    </message>
    <message>
        <source>Tip # 7</source>
        <translation>Astuce n°&#xa0;7</translation>
    </message>
    <message>
        <source>Cut corners</source>
        <translation>Raccourcis dans les coins</translation>
    </message>
    <message>
        <source>Tip # 8</source>
        <translation>Astuce n°&#xa0;8</translation>
    </message>
    <message>
        <source>Think ahead</source>
        <translation>Anticipez</translation>
    </message>
    <message>
        <source>Tip # 9</source>
        <translation>Astuce n°&#xa0;9</translation>
    </message>
    <message>
        <source>Recheck the board</source>
        <translation>Revérifiez le plateau</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A tip window&apos;s name for a screen reader: its title, then its heading.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>WhatWindow</name>
    <message>
        <source>What&apos;s going on</source>
        <translation>Qu’est-ce qui se passe&#xa0;?</translation>
    </message>
    <message>
        <source>Welcome to Quorrel</source>
        <translation>Bienvenue dans Quorrel</translation>
    </message>
    <message>
        <source>How ...</source>
        <translation>Comment…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>quorrel</name>
    <message>
        <source>A logic puzzle with dominoes: divide a grid of numbers back into a whole set.
Qt&apos;s standard options work too, such as -display NAME (the X display to use)
and -platform NAME (the window system plugin); see quorrel(6).</source>
        <translation>Un casse-tête logique avec des dominos&#xa0;: redécoupez une grille de nombres
en un jeu complet. Les options standard de Qt fonctionnent aussi, comme
-display NOM (l’affichage X à utiliser) et -platform NOM (le greffon
du système de fenêtrage)&#xa0;; voir quorrel(6).</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Utilisation&#xa0;: %1 [options]</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>quorrel: %1 Try &apos;%2 --help&apos;.</source>
        <translation>quorrel: %1 Essayez «&#xa0;%2 --help&#xa0;».</translation>
    </message>
    <message>
        <source>quorrel: the display %1 has gone; the game ends</source>
        <translation>quorrel: l’affichage %1 a disparu&#xa0;; la partie s’arrête</translation>
    </message>
    <message>
        <source>%1 (DISPLAY is not set)</source>
        <translation>%1 (DISPLAY n’est pas défini)</translation>
    </message>
    <message>
        <source>quorrel: cannot open a window: %1</source>
        <translation>quorrel: impossible d’ouvrir une fenêtre&#xa0;: %1</translation>
    </message>
    <message>
        <source>quorrel: -reverse is refused: every window of the game is laid out from left to right, as every language it speaks is written</source>
        <translation>quorrel: -reverse est refusé&#xa0;: chaque fenêtre de Quorrel se lit de gauche à droite, comme s’écrit chacune des langues qu’il parle</translation>
    </message>
    <message>
        <source>quorrel: the X display %1 does not answer; the game plays on Wayland</source>
        <translation>quorrel: l’affichage X %1 ne répond pas&#xa0;; Quorrel se joue sous Wayland</translation>
    </message>
</context>
<context>
    <name>quorrel::ui::BoardWindow</name>
    <message>
        <source>Quorrel</source>
        <translation>Quorrel</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;What&apos;s Going On !?</source>
        <translation>&amp;Qu’est-ce qui se passe&#xa0;?!</translation>
        <extra-mnemonics>the Help menu</extra-mnemonics>
    </message>
    <message>
        <source>How do I &amp;play ?</source>
        <translation>Comment &amp;jouer&#xa0;?</translation>
        <extra-mnemonics>the Help menu</extra-mnemonics>
    </message>
    <message>
        <source>&amp;Tips for solving</source>
        <translation>&amp;Astuces pour résoudre</translation>
        <extra-mnemonics>the Help menu</extra-mnemonics>
    </message>
    <message>
        <source>Hints</source>
        <translation>Indices</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>masqué</translation>
    </message>
    <message>
        <source>&amp;New Puzzle</source>
        <translation>&amp;Nouveau casse-tête</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
</context>
<context>
    <name>quorrel::ui::Hints</name>
    <message>
        <source>Hints</source>
        <translation>Indices</translation>
    </message>
    <message>
        <source>Maybe in version 3...</source>
        <translation>Peut-être dans la version 3…</translation>
    </message>
</context>
<context>
    <name>quorrel::ui::PileLabel</name>
    <message>
        <source> %1: %2</source>
        <translation> %1: %2</translation>
    </message>
</context>
<context>
    <name>quorrel::ui::StartWindow</name>
    <message>
        <source>Welcome to Quorrel</source>
        <translation>Bienvenue – Quorrel</translation>
    </message>
    <message>
        <source>Huh ... ?</source>
        <translation>Hein…&#xa0;?</translation>
    </message>
    <message>
        <source>What is the highest double you want to use ?</source>
        <translation>Jusqu’à quel double voulez-vous jouer&#xa0;?</translation>
    </message>
    <message>
        <source>selsect from the list below</source>
        <translation>choisissez dans la liste ci-dessous</translation>
    </message>
    <message>
        <source>%1:%1</source>
        <translation>%1:%1</translation>
    </message>
    <message>
        <source>go on, choose</source>
        <translation>allez, choisissez</translation>
    </message>
    <message>
        <source>dominoes in their box</source>
        <translation>des dominos dans leur boîte</translation>
    </message>
    <message>
        <source>Create &amp;Puzzle</source>
        <translation>&amp;Créer le casse-tête</translation>
    </message>
    <message>
        <source>Click me to play</source>
        <translation>Cliquez ici pour jouer</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Ok, Bye</source>
        <translation>Bon, au revoir</translation>
    </message>
    <message>
        <source>%1 %2 is selected.</source>
        <translation>%1 %2 est sélectionné.</translation>
    </message>
</context>
<context>
    <name>quorrel::ui::WinDialog</name>
    <message>
        <source>Yaaaaayyyy  !!!!!!</source>
        <translation>Youpiiiiiii&#xa0;!!!!!!</translation>
    </message>
    <message>
        <source>   Congratulations  !   Sorry this isn&apos;t spiffier.  I&apos;ll work on it later.</source>
        <translation>Félicitations&#xa0;! Désolé que ce ne soit pas plus festif. J’y travaillerai plus tard.</translation>
    </message>
    <message>
        <source>&amp;Same Size</source>
        <translation>&amp;Même taille</translation>
    </message>
    <message>
        <source>&amp;Change Size</source>
        <translation>&amp;Autre taille</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
</context>
</TS>
