<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About</source>
        <translation>Über Quorrel</translation>
    </message>
    <message>
        <source>Written by</source>
        <translation>Erstellt vom</translation>
    </message>
    <message>
        <source>the Quorrel team</source>
        <translation>Quorrel-Team</translation>
    </message>
    <message>
        <source>Feb 2001</source>
        <translation>Feb. 2001</translation>
    </message>
    <message>
        <source>today is the 20th</source>
        <translation>heute ist der 20.</translation>
    </message>
    <message>
        <source>Version 2.0</source>
        <translation>Version 2.0</translation>
    </message>
    <message>
        <source>email me if you find bugs</source>
        <translation>schreib mir, wenn du Fehler findest</translation>
    </message>
    <message>
        <source>Written by the Quorrel team</source>
        <translation>Erstellt vom Quorrel-Team</translation>
    </message>
    <message>
        <source>Dated %1</source>
        <translation>Stand: %1</translation>
    </message>
    <message>
        <source>Quorrel %1</source>
        <translation>Quorrel %1</translation>
    </message>
    <message>
        <source>two:two</source>
        <translation>zwei:zwei</translation>
    </message>
    <message>
        <source>domino %1</source>
        <translation>Dominostein %1</translation>
    </message>
    <message>
        <source>one:four</source>
        <translation>eins:vier</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>click me to continue</source>
        <translation>klick mich, dann geht es weiter</translation>
    </message>
</context>
<context>
    <name>AccessibleNames</name>
    <message>
        <source>row %1 column %2</source>
        <translation>Zeile %1 Spalte %2</translation>
    </message>
    <message>
        <source>bar left of row %1 column %2</source>
        <translation>Balken links von Zeile %1 Spalte %2</translation>
    </message>
    <message>
        <source>bar right of row %1 column %2</source>
        <translation>Balken rechts von Zeile %1 Spalte %2</translation>
    </message>
    <message>
        <source>bar between row %1 column %2 and row %3 column %4</source>
        <translation>Balken zwischen Zeile %1 Spalte %2 und Zeile %3 Spalte %4</translation>
    </message>
    <message>
        <source>bar above row %1 column %2</source>
        <translation>Balken über Zeile %1 Spalte %2</translation>
    </message>
    <message>
        <source>bar below row %1 column %2</source>
        <translation>Balken unter Zeile %1 Spalte %2</translation>
    </message>
    <message>
        <source>border</source>
        <translation>Rand</translation>
    </message>
    <message>
        <source>joint of domino %1</source>
        <translation>Mitte von Dominostein %1</translation>
    </message>
    <message>
        <source>wall, locked</source>
        <translation>Wand, gesperrt</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>gesperrt</translation>
    </message>
    <message>
        <source>wall</source>
        <translation>Wand</translation>
    </message>
    <message>
        <source>open</source>
        <translation>offen</translation>
    </message>
    <message>
        <source>row %1 columns %2</source>
        <extracomment>%2 lists column numbers, joined by the next entry: &quot;2 and 5&quot;.</extracomment>
        <translation>Zeile %1 Spalten %2</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the rows of a list of places: &quot;row 1 column 2, row 3 column 1&quot;.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 on no free square</source>
        <translation>%1 auf keinem freien Feld</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translatorcomment>Same as the English.</translatorcomment>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>%1, free, row %2 column %3</source>
        <translation>%1, frei, Zeile %2 Spalte %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>domino %1, on the board</source>
        <translation>Dominostein %1, auf dem Spielfeld</translation>
    </message>
    <message>
        <source>board</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>Drag it onto the bar between its two numbers, or onto one of their squares. Right-click to ring where its numbers stand.</source>
        <translation>Zieh ihn auf den Balken zwischen seinen beiden Zahlen oder auf eines ihrer Felder. Ein Rechtsklick umkringelt, wo seine Zahlen stehen.</translation>
    </message>
    <message>
        <source>%1 located: %2</source>
        <translation>%1 gefunden: %2</translation>
    </message>
    <message>
        <source>%1 located: %2; %3</source>
        <translation>%1 gefunden: %2; %3</translation>
    </message>
    <message>
        <source>no domino %1:%2</source>
        <translation>kein Dominostein %1:%2</translation>
    </message>
    <message>
        <source>cursor hidden; Esc again ends the game</source>
        <translation>Cursor verborgen; ein zweites Esc beendet das Spiel</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>%1, covered by %2, row %3 column %4</source>
        <extracomment>%1 is the square&apos;s number, %2 the domino on it, such as 3:4.</extracomment>
        <translation>%1, belegt von %2, Zeile %3 Spalte %4</translation>
    </message>
    <message>
        <source>joint of %1</source>
        <extracomment>A bar that is the middle of a placed domino, such as 3:4; as few words as can be.</extracomment>
        <translation>Mitte von %1</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <extracomment>A domino of the pile: &quot;0:0, 1 of 28&quot;, its place among those left and how many are.</extracomment>
        <translation>%1, %2 von %3</translation>
    </message>
    <message>
        <source>%1:%1 puzzle. An arrow key starts play; K tells the keys; Esc ends the game.</source>
        <extracomment>K is the key that shows the keys&apos; help; it stays K in every language.</extracomment>
        <translation>%1:%1-Rätsel. Eine Pfeiltaste startet das Spiel; K nennt die Tasten; Esc beendet das Spiel.</translation>
    </message>
    <message>
        <source>%1 covered</source>
        <translation>%1 belegt</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <extracomment>%2 lists the row&apos;s numbers left to right: &quot;1, 3 covered, 0&quot;.</extracomment>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>column %1: %2</source>
        <extracomment>%2 lists the column&apos;s numbers top to bottom: &quot;1, 3 covered, 0&quot;.</extracomment>
        <translation>Spalte %1: %2</translation>
    </message>
    <message>
        <source>placed %1, left %2, walls %3</source>
        <extracomment>S: dominoes on the board, dominoes in the pile, walls marked.</extracomment>
        <translation>gelegt %1, übrig %2, Wände %3</translation>
    </message>
    <message>
        <source>left edge</source>
        <translation>linker Rand</translation>
    </message>
    <message>
        <source>right edge</source>
        <translation>rechter Rand</translation>
    </message>
    <message>
        <source>top edge</source>
        <translation>oberer Rand</translation>
    </message>
    <message>
        <source>bottom edge</source>
        <translation>unterer Rand</translation>
    </message>
    <message>
        <source>first in the pile</source>
        <translation>erster im Vorrat</translation>
    </message>
    <message>
        <source>last in the pile</source>
        <translation>letzter im Vorrat</translation>
    </message>
    <message>
        <source>%1 lies here, at %2</source>
        <extracomment>%1 is a domino such as 3:4, %2 its squares: &quot;row 2 columns 3 and 4&quot;.</extracomment>
        <translation>%1 liegt hier, in %2</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>A domino that fits with this square and the one to its left, above, and so on.</extracomment>
        <translation>%1 links</translation>
    </message>
    <message>
        <source>%1 right</source>
        <translation>%1 rechts</translation>
    </message>
    <message>
        <source>%1 above</source>
        <translation>%1 oben</translation>
    </message>
    <message>
        <source>%1 below</source>
        <translation>%1 unten</translation>
    </message>
    <message>
        <source>nothing fits here</source>
        <translation>hier passt nichts</translation>
    </message>
    <message>
        <source>fits here: %1</source>
        <extracomment>%1 lists the dominoes of the pile that fit with this square: &quot;3:4 right, 2:3 below&quot;.</extracomment>
        <translation>passt hier: %1</translation>
    </message>
    <message>
        <source>It can go nowhere now.</source>
        <translation>Er passt jetzt nirgends.</translation>
    </message>
    <message>
        <source>It can go at %1.</source>
        <extracomment>%1 lists pairs of free squares: &quot;row 2 columns 3 and 4, rows 1 and 2 column 5&quot;.</extracomment>
        <translation>Er passt in %1.</translation>
    </message>
    <message>
        <source>%1 is on the board at %2</source>
        <extracomment>%1 is a domino such as 3:4, %2 its squares: &quot;row 2 columns 3 and 4&quot;.</extracomment>
        <translation>%1 liegt auf dem Spielfeld in %2</translation>
    </message>
</context>
<context>
    <name>HelpTexts</name>
    <message>
        <source>This is a logic puzzle. The computer takes a set of dominoes, shuffles them and lays them out in a rectangle.</source>
        <translation>Dies ist ein Logikrätsel. Der Computer nimmt einen Satz Dominosteine, mischt sie und legt sie zu einem Rechteck aus.</translation>
    </message>
    <message>
        <source>It then shows you the grid of numbers, but not which of them belong together.</source>
        <translation>Dann zeigt er dir das Gitter aus Zahlen, aber nicht, welche davon zusammengehören.</translation>
    </message>
    <message>
        <source>Your job is to divide the board by LOGIC, so that it forms a proper set of dominoes again.</source>
        <translation>Deine Aufgabe ist es, das Spielfeld durch LOGIK so aufzuteilen, dass es wieder einen vollständigen Satz Dominosteine ergibt.</translation>
    </message>
    <message>
        <source>  Click Close to return to the game, or the How button for instructions on using this interface.</source>
        <translation>  Klicke auf „Schließen“, um zum Spiel zurückzukehren, oder auf „Wie ...“, um zu erfahren, wie du das Programm bedienst.</translation>
    </message>
    <message>
        <source>Click (or right-click?) a little domino in the pile to locate its numbers on the board.</source>
        <translation>Klicke (oder rechtsklicke?) auf einen kleinen Dominostein im Vorrat, um seine Zahlen auf dem Spielfeld zu finden.</translation>
    </message>
    <message>
        <source>Click a bar between two squares to mark it as a wall, or to unmark it.</source>
        <translation>Klicke auf einen Balken zwischen zwei Feldern, um ihn als Wand zu markieren oder die Markierung wieder aufzuheben.</translation>
    </message>
    <message>
        <source>Drag a small domino onto an unmarked bar: for example, drag the 3:4 to a bar between a 3 and a 4. It may be a vertical or a horizontal bar.</source>
        <translation>Zieh einen kleinen Dominostein auf einen unmarkierten Balken, zum Beispiel den 3:4 auf einen Balken zwischen einer 3 und einer 4. Der Balken darf senkrecht oder waagerecht sein.</translation>
    </message>
    <message>
        <source>You can also drag a little domino onto a square, but then it may not lie in the direction you wanted.</source>
        <translation>Du kannst einen kleinen Dominostein auch auf ein Feld ziehen, aber dann liegt er vielleicht nicht in der Richtung, die du wolltest.</translation>
    </message>
    <message>
        <source>The program only checks that a domino fits where you put it, not that this agrees with the solution it laid out. When all the small dominoes are on the board, you win.</source>
        <translation>Das Programm prüft nur, ob ein Dominostein dort passt, wo du ihn hinlegst, nicht, ob das zu der Lösung passt, die es ausgelegt hat. Sobald alle kleinen Dominosteine auf dem Spielfeld liegen, hast du gewonnen.</translation>
    </message>
    <message>
        <source>To remove a domino from the board, click the blue bar in its middle.</source>
        <translation>Um einen Dominostein wieder vom Spielfeld zu nehmen, klicke auf den blauen Balken in seiner Mitte.</translation>
    </message>
    <message>
        <source>Click Close to return to the game, or Tips for some general tips on solving this kind of puzzle.</source>
        <translation>Klicke auf „Schließen“, um zum Spiel zurückzukehren, oder auf „Tipps“ für ein paar allgemeine Tipps zum Lösen solcher Rätsel.</translation>
    </message>
    <message>
        <source>Go through the list of dominoes.</source>
        <translation>Geh die Liste der Dominosteine durch.</translation>
    </message>
    <message>
        <source>Look for any pair that occurs ONLY ONCE on the board.</source>
        <translation>Such nach einem Paar, das NUR EINMAL auf dem Spielfeld vorkommt.</translation>
    </message>
    <message numerus="yes">
        <source>It can be in any of four directions.  And remember, each digit appears %n times on this size grid.</source>
        <extracomment>%n is how often each digit occurs in the set on the board (5 to 11).</extracomment>
        <translation>
            <numerusform>Es kann in jeder der vier Richtungen liegen. Und denk dran: Auf einem Gitter dieser Größe kommt jede Ziffer %n-mal vor.</numerusform>
            <numerusform>Es kann in jeder der vier Richtungen liegen. Und denk dran: Auf einem Gitter dieser Größe kommt jede Ziffer %n-mal vor.</numerusform>
        </translation>
    </message>
    <message>
        <source>(I usually look for doubles first.)</source>
        <translation>(Ich suche meistens zuerst nach den Paschen.)</translation>
    </message>
    <message>
        <source>Much can be learned by finding out what CAN&apos;T be done.</source>
        <translation>Man lernt viel, wenn man herausfindet, was NICHT geht.</translation>
    </message>
    <message>
        <source>Wherever you know that two squares cannot belong together, put a wall between the two numbers.</source>
        <translation>Wo immer du weißt, dass zwei Felder nicht zusammengehören können, setz eine Wand zwischen die beiden Zahlen.</translation>
    </message>
    <message>
        <source>For example: you have already found the 2:5. Is there another 2 next to another 5?</source>
        <translation>Zum Beispiel: Du hast den 2:5 schon gefunden. Liegt noch eine andere 2 neben einer anderen 5?</translation>
    </message>
    <message>
        <source>Is there any square on the board that could say &quot;All my neighbors are the same number&quot;?</source>
        <translation>Gibt es auf dem Spielfeld ein Feld, das sagen könnte: „Alle meine Nachbarn haben dieselbe Zahl“?</translation>
    </message>
    <message>
        <source>For example, a 3 surrounded only by 6s.</source>
        <translation>Zum Beispiel eine 3, die nur von Sechsen umringt ist.</translation>
    </message>
    <message>
        <source>If so, put a wall between any OTHER pairs of those same two numbers.</source>
        <translation>Wenn ja, setz eine Wand zwischen alle ANDEREN Paare genau dieser beiden Zahlen.</translation>
    </message>
    <message>
        <source>(Don&apos;t forget to check the corners.)</source>
        <translation>(Vergiss nicht, die Ecken zu prüfen.)</translation>
    </message>
    <message>
        <source>This one is a bit trickier.</source>
        <translation>Dieser Tipp ist etwas kniffliger.</translation>
    </message>
    <message>
        <source>Are there two squares with the same number that could both say &quot;All my neighbors are the either A or B&quot;?</source>
        <translation>Gibt es zwei Felder mit derselben Zahl, die beide sagen könnten: „Alle meine Nachbarn sind entweder A oder B“?</translation>
    </message>
    <message>
        <source>For example, two 3s surrounded only by 4s and 5s.</source>
        <translation>Zum Beispiel zwei Dreien, die nur von Vieren und Fünfen umringt sind.</translation>
    </message>
    <message>
        <source>If so, put a wall between any other places where the first number touches one of the other two.</source>
        <translation>Wenn ja, setz überall sonst, wo die erste Zahl eine der beiden anderen berührt, eine Wand dazwischen.</translation>
    </message>
    <message>
        <source>If you followed this, you will understand &apos;Three, surrounded by three kinds&apos; and so on.</source>
        <translation>Wenn du das verstanden hast, verstehst du auch ‚Drei, umringt von drei Sorten‘ und so weiter.</translation>
    </message>
    <message>
        <source>Every domino covers two squares, so if the board is divided into two sections, each of them must hold an even number of squares.</source>
        <translation>Jeder Dominostein bedeckt zwei Felder. Ist das Spielfeld also in zwei Bereiche geteilt, muss jeder von ihnen eine gerade Anzahl Felder haben.</translation>
    </message>
    <message>
        <source>Obvious, but worth remembering when two areas are joined by a thin bridge, or when a rectangular area touches the rest of the unsolved squares at one corner only.</source>
        <translation>Klingt selbstverständlich, aber denk daran, wenn zwei Bereiche nur durch eine schmale Brücke verbunden sind oder wenn ein rechteckiger Bereich die übrigen ungelösten Felder nur an einer Ecke berührt.</translation>
    </message>
    <message>
        <source>Most boards have more than one solution.</source>
        <translation>Die meisten Spielfelder haben mehr als eine Lösung.</translation>
    </message>
    <message>
        <source>That is no reason to start guessing, but a closed-off two by two area with 4 and 6 in one row and 6 and 2 in the other can be joined either way.</source>
        <translation>Das ist kein Grund, mit dem Raten anzufangen, aber ein abgeschlossener Bereich von zwei mal zwei Feldern mit 4 und 6 in der einen Zeile und 6 und 2 in der anderen lässt sich auf beide Arten aufteilen.</translation>
    </message>
    <message>
        <source>The same goes for two separate areas holding, for example, 1,5,3,2 and 3,2,1,5. I&apos;ll let you work that one out.</source>
        <translation>Dasselbe gilt für zwei getrennte Bereiche, die zum Beispiel 1,5,3,2 und 3,2,1,5 enthalten. Das darfst du selbst herausfinden.</translation>
    </message>
    <message>
        <source>This can also happen on areas larger than 4 squares.</source>
        <translation>Das kann auch bei Bereichen mit mehr als 4 Feldern vorkommen.</translation>
    </message>
    <message>
        <source>This is no lowering of standards: in a situation like the one in the diagram, a &quot;corner&quot;, even one in the middle of the board, with the same number twice on a diagonal, you can put a wall in either of the marked places.</source>
        <translation>Das ist kein Pfusch: In einer Lage wie im Bild, einer „Ecke“, auch mitten auf dem Spielfeld, mit derselben Zahl zweimal auf einer Diagonale, kannst du an jeder der beiden markierten Stellen eine Wand setzen.</translation>
    </message>
    <message>
        <source>Can you work out why?</source>
        <translation>Kommst du darauf, warum?</translation>
    </message>
    <message>
        <source>Try to see what would happen if ...</source>
        <translation>Überleg dir, was passieren würde, wenn&#xa0;...</translation>
    </message>
    <message>
        <source>Especially when a move would lead to a dead end: then do the opposite.</source>
        <translation>Vor allem, wenn ein Zug in eine Sackgasse führen würde: Dann tu das Gegenteil.</translation>
    </message>
    <message>
        <source>For example &quot;If I put a domino here, it would leave a 6:2 there and also there, which can&apos;t be good, so a wall goes there instead.&quot;</source>
        <translation>Zum Beispiel: „Lege ich hier einen Dominostein hin, bleibt dort und auch dort ein 6:2 übrig, und das kann nicht gut sein, also kommt stattdessen dort eine Wand hin.“</translation>
    </message>
    <message>
        <source>What other examples can you think of?</source>
        <translation>Welche anderen Beispiele fallen dir ein?</translation>
    </message>
    <message>
        <source>Every change on the board affects other things, so recheck the board after every addition.</source>
        <translation>Jede Änderung auf dem Spielfeld wirkt sich auf anderes aus, also prüfe das Spielfeld nach jedem Zug neu.</translation>
    </message>
    <message>
        <source>For example, putting a 6:0 on the board may take away a possible 0:4, leaving only one place with that pair (or with the 6:3, maybe).</source>
        <translation>Zum Beispiel kann ein 6:0 auf dem Spielfeld einen möglichen 0:4 wegnehmen, sodass nur noch eine Stelle mit diesem Paar bleibt (oder vielleicht mit dem 6:3).</translation>
    </message>
    <message>
        <source>What other tips can you think of?</source>
        <translation>Welche anderen Tipps fallen dir ein?</translation>
    </message>
</context>
<context>
    <name>HowWindow</name>
    <message>
        <source>How to use the program</source>
        <translation>So bedienst du das Programm</translation>
    </message>
    <message>
        <source>Welcome to Quorrel</source>
        <translation>Willkommen bei Quorrel</translation>
    </message>
    <message>
        <source>&amp;Back to What</source>
        <translation>&amp;Zurück zu Was</translation>
    </message>
    <message>
        <source>&amp;Tips ...</source>
        <translation>&amp;Tipps ...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>KeyHelp</name>
    <message>
        <source>The keys on the board:</source>
        <translation>Die Tasten auf dem Spielfeld:</translation>
    </message>
    <message>
        <source>Arrows: the first one shows the cursor on the top-left square; then they move from square to bar to square.</source>
        <translation>Pfeiltasten: Die erste zeigt den Cursor auf dem Feld oben links; danach geht es von Feld zu Balken zu Feld.</translation>
    </message>
    <message>
        <source>Home and End go to the edge of the row, Ctrl with an arrow to the edge in that direction, Ctrl+Home and Ctrl+End to the first and the last square.</source>
        <translation>Pos1 und Ende springen an den Rand der Zeile, Strg mit einer Pfeiltaste an den Rand in dieser Richtung, Strg+Pos1 und Strg+Ende zum ersten und zum letzten Feld.</translation>
    </message>
    <message>
        <source>Space on a bar does what a click does: it marks a wall, removes it, or takes back the domino whose middle it is.</source>
        <translation>Die Leertaste auf einem Balken wirkt wie ein Klick: Sie setzt eine Wand, entfernt sie oder nimmt den Dominostein zurück, in dessen Mitte der Balken liegt.</translation>
    </message>
    <message>
        <source>Enter on a bar places the domino that its two squares show, if it is still in the pile.</source>
        <translation>Die Eingabetaste auf einem Balken legt den Dominostein, den seine beiden Felder zeigen, wenn er noch im Vorrat ist.</translation>
    </message>
    <message>
        <source>Two digits, such as 3 and then 4, ring where the numbers of 3:4 stand.</source>
        <translation>Zwei Ziffern, etwa 3 und dann 4, umkringeln, wo die Zahlen von 3:4 stehen.</translation>
    </message>
    <message>
        <source>Tab goes to New Puzzle and Exit, and back to the cursor.</source>
        <extracomment>New Puzzle and Exit are the board&apos;s two buttons, by their captions.</extracomment>
        <translation>Tab springt zu „Neues Rätsel“ und „Beenden“ und zurück zum Cursor.</translation>
    </message>
    <message>
        <source>Esc hides the cursor; a second Esc ends the game.</source>
        <translation>Esc verbirgt den Cursor; ein zweites Esc beendet das Spiel.</translation>
    </message>
    <message>
        <source>K shows these keys again; F1 and the Help menu explain the puzzle.</source>
        <extracomment>K is the key itself; the board answers K in every language.</extracomment>
        <translation>K zeigt diese Tasten wieder an; F1 und das Menü „Hilfe“ erklären das Rätsel.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Arrows</source>
        <extracomment>A key&apos;s name, as the manual page writes it in your language.</extracomment>
        <translation>Pfeiltasten</translation>
    </message>
    <message>
        <source>Home</source>
        <extracomment>Keys&apos; names, as the manual page writes them in your language.</extracomment>
        <translation>Pos1</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Ctrl+arrows</source>
        <translation>Strg+Pfeiltasten</translation>
    </message>
    <message>
        <source>Ctrl+Home</source>
        <translation>Strg+Pos1</translation>
    </message>
    <message>
        <source>Ctrl+End</source>
        <translation>Strg+Ende</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>P</source>
        <extracomment>The key itself: the board answers P in every language.</extracomment>
        <translatorcomment>Same as the English.</translatorcomment>
        <translation>P</translation>
    </message>
    <message>
        <source>Two digits</source>
        <translation>Zwei Ziffern</translation>
    </message>
    <message>
        <source>Ctrl+Z takes back the last move, a wall or a domino; Ctrl+Shift+Z or Ctrl+Y makes it again.</source>
        <translation>Strg+Z macht den letzten Zug rückgängig, eine Wand oder einen Dominostein; Strg+Umschalt+Z oder Strg+Y wiederholt ihn.</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Strg+Z</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z</source>
        <translation>Strg+Umschalt+Z</translation>
    </message>
    <message>
        <source>Ctrl+Y</source>
        <translation>Strg+Y</translation>
    </message>
    <message>
        <source>Tab</source>
        <translatorcomment>Same as the English.</translatorcomment>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Esc</source>
        <translatorcomment>Same as the English.</translatorcomment>
        <translation>Esc</translation>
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
        <translation>Leertaste oder Eingabetaste auf einem Feld sagt, was dort passt oder welcher Dominostein es belegt.</translation>
    </message>
    <message>
        <source>R reads the cursor&apos;s row, C its column; S tells the dominoes placed and left and the walls.</source>
        <extracomment>R and C are the keys themselves; the board answers them in every language.</extracomment>
        <translation>R liest die Zeile des Cursors vor, C seine Spalte; S nennt die gelegten und die übrigen Dominosteine und die Wände.</translation>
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
        <translation>P springt in den Vorrat und zurück; dort gehen Links und Rechts der Reihe nach durch die übrigen Dominosteine, Auf und Ab in die Reihe darüber oder darunter, Pos1 und Ende zum ersten und zum letzten, und Leertaste oder Eingabetaste umkringelt, wo die Zahlen des Steins stehen.</translation>
    </message>
</context>
<context>
    <name>MoveWords</name>
    <message>
        <source>border</source>
        <translation>Rand</translation>
    </message>
    <message>
        <source>wall</source>
        <translation>Wand</translation>
    </message>
    <message>
        <source>wall removed</source>
        <translation>Wand entfernt</translation>
    </message>
    <message>
        <source>placed %1, the pile is empty</source>
        <translation>%1 gelegt, der Vorrat ist leer</translation>
    </message>
    <message numerus="yes">
        <source>placed %1, %n dominoes left</source>
        <extracomment>%1 is a domino such as 3:4; %n counts the dominoes still in the pile.</extracomment>
        <translation>
            <numerusform>%1 gelegt, noch %n Dominostein übrig</numerusform>
            <numerusform>%1 gelegt, noch %n Dominosteine übrig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>taken back %1, %n dominoes left</source>
        <extracomment>%1 is a domino such as 3:4; %n counts the dominoes now in the pile.</extracomment>
        <translation>
            <numerusform>%1 zurückgenommen, noch %n Dominostein übrig</numerusform>
            <numerusform>%1 zurückgenommen, noch %n Dominosteine übrig</numerusform>
        </translation>
    </message>
    <message>
        <source>not placed: border</source>
        <translation>nicht gelegt: Rand</translation>
    </message>
    <message>
        <source>%1 lies here already</source>
        <translation>%1 liegt hier schon</translation>
    </message>
    <message>
        <source>not placed: a domino lies alongside</source>
        <translation>nicht gelegt: Daneben liegt ein Dominostein</translation>
    </message>
    <message>
        <source>%1 not placed: wall</source>
        <translation>%1 nicht gelegt: Wand</translation>
    </message>
    <message>
        <source>%1 not placed</source>
        <translation>%1 nicht gelegt</translation>
    </message>
    <message>
        <source>locked: a domino lies alongside</source>
        <translation>gesperrt: Daneben liegt ein Dominostein</translation>
    </message>
    <message>
        <source>row %1 columns %2 and %3</source>
        <translation>Zeile %1 Spalten %2 und %3</translation>
    </message>
    <message>
        <source>rows %1 and %2 column %3</source>
        <translation>Zeilen %1 und %2 Spalte %3</translation>
    </message>
    <message>
        <source>nothing to undo</source>
        <translation>nichts rückgängig zu machen</translation>
    </message>
    <message>
        <source>nothing to redo</source>
        <translation>nichts zu wiederholen</translation>
    </message>
    <message>
        <source>nothing undone: the board has changed</source>
        <translation>nichts rückgängig gemacht: Das Spielfeld hat sich geändert</translation>
    </message>
    <message>
        <source>nothing redone: the board has changed</source>
        <translation>nichts wiederholt: Das Spielfeld hat sich geändert</translation>
    </message>
    <message>
        <source>undone: wall at %1</source>
        <translation>rückgängig: Wand am %1</translation>
    </message>
    <message>
        <source>redone: wall at %1</source>
        <translation>wiederholt: Wand am %1</translation>
    </message>
    <message>
        <source>undone: wall removed at %1</source>
        <translation>rückgängig: Wand entfernt am %1</translation>
    </message>
    <message>
        <source>redone: wall removed at %1</source>
        <translation>wiederholt: Wand entfernt am %1</translation>
    </message>
    <message numerus="yes">
        <source>undone: placed %1 at %2, %n dominoes left</source>
        <extracomment>%1 is a domino such as 3:4, %2 its squares; %n counts the pile.</extracomment>
        <translation>
            <numerusform>rückgängig: %1 gelegt in %2, noch %n Dominostein übrig</numerusform>
            <numerusform>rückgängig: %1 gelegt in %2, noch %n Dominosteine übrig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>redone: placed %1 at %2, %n dominoes left</source>
        <translation>
            <numerusform>wiederholt: %1 gelegt in %2, noch %n Dominostein übrig</numerusform>
            <numerusform>wiederholt: %1 gelegt in %2, noch %n Dominosteine übrig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>redone: taken back %1 at %2, %n dominoes left</source>
        <translation>
            <numerusform>wiederholt: %1 zurückgenommen aus %2, noch %n Dominostein übrig</numerusform>
            <numerusform>wiederholt: %1 zurückgenommen aus %2, noch %n Dominosteine übrig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>undone: taken back %1 at %2, %n dominoes left</source>
        <extracomment>%1 is a domino such as 3:4, %2 its squares; %n counts the pile.</extracomment>
        <translation>
            <numerusform>rückgängig: %1 zurückgenommen aus %2, noch %n Dominostein übrig</numerusform>
            <numerusform>rückgängig: %1 zurückgenommen aus %2, noch %n Dominosteine übrig</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 not placed: it lies at %2</source>
        <extracomment>%1 is a domino such as 3:4, %2 the squares it lies on: &quot;row 2 columns 3 and 4&quot;.</extracomment>
        <translation>%1 nicht gelegt: Er liegt schon in %2</translation>
    </message>
</context>
<context>
    <name>Tip7Diagram</name>
    <message>
        <source>Example : In either of these cases, (notice the digonal in each case) ...</source>
        <translation>Beispiel: In beiden Fällen (achte jeweils auf die Diagonale)&#xa0;...</translation>
    </message>
    <message>
        <source>... you can freely mark either one of the blue bars as a wall.</source>
        <translation>... darfst du einen der blauen Balken als Wand markieren.</translation>
    </message>
    <message>
        <source>Above, two corners of four squares: 3 and 5 over 6 and 3, and 0 and 2 over 2 and 5, each with the same number twice on a diagonal.</source>
        <translation>Oben zwei Ecken aus vier Feldern: 3 und 5 über 6 und 3, und 0 und 2 über 2 und 5, jede mit derselben Zahl zweimal auf einer Diagonale.</translation>
    </message>
    <message>
        <source>Below, the same two corners with the marked places in blue: the bars right of and below the top-left square.</source>
        <translation>Unten dieselben zwei Ecken mit den markierten Stellen in Blau: die Balken rechts von und unter dem Feld oben links.</translation>
    </message>
</context>
<context>
    <name>TipWindow</name>
    <message>
        <source>&amp;1 Look for one-of-a-kinds</source>
        <translation>&amp;1 Nach Einzelstücken suchen</translation>
    </message>
    <message>
        <source>&amp;2 Build Walls</source>
        <translation>&amp;2 Wände ziehen</translation>
    </message>
    <message>
        <source>&amp;3 One, surrounded by one kind</source>
        <translation>&amp;3 Eins, umringt von einer Sorte</translation>
    </message>
    <message>
        <source>&amp;4 Two, surrounded by two kinds</source>
        <translation>&amp;4 Zwei, umringt von zwei Sorten</translation>
    </message>
    <message>
        <source>&amp;5 Even amount of squares</source>
        <translation>&amp;5 Gerade Anzahl Felder</translation>
    </message>
    <message>
        <source>&amp;6 Multiple solutions are OK</source>
        <translation>&amp;6 Mehrere Lösungen sind okay</translation>
    </message>
    <message>
        <source>&amp;7 Cut corners</source>
        <translation>&amp;7 Ecken abschneiden</translation>
    </message>
    <message>
        <source>&amp;8 Think ahead</source>
        <translation>&amp;8 Vorausdenken</translation>
    </message>
    <message>
        <source>&amp;9 Recheck the board</source>
        <translation>&amp;9 Spielfeld neu prüfen</translation>
    </message>
    <message>
        <source>Next &amp;Tip</source>
        <translation>Nächster &amp;Tipp</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Tip # 1</source>
        <translation>Tipp Nr. 1</translation>
    </message>
    <message>
        <source>Look for one-of-a-kinds</source>
        <translation>Nach Einzelstücken suchen</translation>
    </message>
    <message>
        <source>&amp;Back to How</source>
        <translation>&amp;Zurück zu Wie</translation>
    </message>
    <message>
        <source>Tip # 2</source>
        <translation>Tipp Nr. 2</translation>
    </message>
    <message>
        <source>Build Walls</source>
        <translation>Wände ziehen</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Tip # 3</source>
        <translation>Tipp Nr. 3</translation>
    </message>
    <message>
        <source>One, Surrounded by one kind</source>
        <translation>Eins, umringt von einer Sorte</translation>
    </message>
    <message>
        <source>Tip # 4</source>
        <translation>Tipp Nr. 4</translation>
    </message>
    <message>
        <source>Two, Surrounded by two kinds</source>
        <translation>Zwei, umringt von zwei Sorten</translation>
    </message>
    <message>
        <source>Tip # 5</source>
        <translation>Tipp Nr. 5</translation>
    </message>
    <message>
        <source>Even amount of squares</source>
        <translation>Gerade Anzahl Felder</translation>
    </message>
    <message>
        <source>Tip # 6</source>
        <translation>Tipp Nr. 6</translation>
    </message>
    <message>
        <source>Multipe solutions are OK</source>
        <translation>Mehrere Lösungen sind okay</translation>
    </message>
    <message>
        <source>Tip # 7</source>
        <translation>Tipp Nr. 7</translation>
    </message>
    <message>
        <source>Cut corners</source>
        <translation>Ecken abschneiden</translation>
    </message>
    <message>
        <source>Tip # 8</source>
        <translation>Tipp Nr. 8</translation>
    </message>
    <message>
        <source>Think ahead</source>
        <translation>Vorausdenken</translation>
    </message>
    <message>
        <source>Tip # 9</source>
        <translation>Tipp Nr. 9</translation>
    </message>
    <message>
        <source>Recheck the board</source>
        <translation>Spielfeld neu prüfen</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A tip window&apos;s name for a screen reader: its title, then its heading.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>WhatWindow</name>
    <message>
        <source>What&apos;s going on</source>
        <translation>Was ist hier los?</translation>
    </message>
    <message>
        <source>Welcome to Quorrel</source>
        <translation>Willkommen bei Quorrel</translation>
    </message>
    <message>
        <source>How ...</source>
        <translation>Wie ...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>quorrel</name>
    <message>
        <source>A logic puzzle with dominoes: divide a grid of numbers back into a whole set.
Qt&apos;s standard options work too, such as -display NAME (the X display to use)
and -platform NAME (the window system plugin); see quorrel(6).</source>
        <translation>Ein Logikrätsel mit Dominosteinen: Teile ein Zahlengitter wieder in einen
vollständigen Satz auf. Auch die Standardoptionen von Qt gelten, etwa
-display NAME (das zu nutzende X-Display) und -platform NAME (das Plugin
des Fenstersystems); siehe quorrel(6).</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Aufruf: %1 [Optionen]</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>quorrel: %1 Try &apos;%2 --help&apos;.</source>
        <translation>quorrel: %1 „%2 --help“ liefert weitere Informationen.</translation>
    </message>
    <message>
        <source>quorrel: the display %1 has gone; the game ends</source>
        <translation>quorrel: Das Display %1 ist nicht mehr da; das Spiel endet</translation>
    </message>
    <message>
        <source>%1 (DISPLAY is not set)</source>
        <translation>%1 (DISPLAY ist nicht gesetzt)</translation>
    </message>
    <message>
        <source>quorrel: cannot open a window: %1</source>
        <translation>quorrel: Es lässt sich kein Fenster öffnen: %1</translation>
    </message>
    <message>
        <source>quorrel: -reverse is refused: every window of the game is laid out from left to right, as every language it speaks is written</source>
        <translation>quorrel: -reverse wird abgelehnt: Jedes Fenster des Spiels ist von links nach rechts angelegt, wie jede Sprache, die es spricht, geschrieben wird</translation>
    </message>
    <message>
        <source>quorrel: the X display %1 does not answer; the game plays on Wayland</source>
        <translation>quorrel: Das X-Display %1 antwortet nicht; das Spiel läuft auf Wayland</translation>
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
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;What&apos;s Going On !?</source>
        <translation>&amp;Was ist hier los?!</translation>
        <extra-mnemonics>the Help menu</extra-mnemonics>
    </message>
    <message>
        <source>How do I &amp;play ?</source>
        <translation>Wie &amp;spiele ich?</translation>
        <extra-mnemonics>the Help menu</extra-mnemonics>
    </message>
    <message>
        <source>&amp;Tips for solving</source>
        <translation>&amp;Tipps zum Lösen</translation>
        <extra-mnemonics>the Help menu</extra-mnemonics>
    </message>
    <message>
        <source>Hints</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>verborgen</translation>
    </message>
    <message>
        <source>&amp;New Puzzle</source>
        <translation>&amp;Neues Rätsel</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
</context>
<context>
    <name>quorrel::ui::Hints</name>
    <message>
        <source>Hints</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>Maybe in version 3...</source>
        <translation>Vielleicht in Version&#xa0;3&#xa0;...</translation>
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
        <translation>Willkommen – Quorrel</translation>
    </message>
    <message>
        <source>Huh ... ?</source>
        <translation>Hä ...?</translation>
    </message>
    <message>
        <source>What is the highest double you want to use ?</source>
        <translation>Bis zu welchem Pasch willst du spielen?</translation>
    </message>
    <message>
        <source>selsect from the list below</source>
        <translation>wähle aus der Liste darunter</translation>
    </message>
    <message>
        <source>%1:%1</source>
        <translation>%1:%1</translation>
    </message>
    <message>
        <source>go on, choose</source>
        <translation>na los, such dir einen aus</translation>
    </message>
    <message>
        <source>dominoes in their box</source>
        <translation>Dominosteine in ihrer Schachtel</translation>
    </message>
    <message>
        <source>Create &amp;Puzzle</source>
        <translation>&amp;Rätsel erstellen</translation>
    </message>
    <message>
        <source>Click me to play</source>
        <translation>Klick mich zum Spielen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Ok, Bye</source>
        <translation>Okay, tschüss</translation>
    </message>
    <message>
        <source>%1 %2 is selected.</source>
        <translation>%1 %2 ist ausgewählt.</translation>
    </message>
</context>
<context>
    <name>quorrel::ui::WinDialog</name>
    <message>
        <source>Yaaaaayyyy  !!!!!!</source>
        <translation>Juhuuuuuu!!!!!!</translation>
    </message>
    <message>
        <source>   Congratulations  !   Sorry this isn&apos;t spiffier.  I&apos;ll work on it later.</source>
        <translation>Glückwunsch! Sorry, dass das hier nicht schicker ist. Ich arbeite noch dran.</translation>
    </message>
    <message>
        <source>&amp;Same Size</source>
        <translation>&amp;Gleich groß</translation>
    </message>
    <message>
        <source>&amp;Change Size</source>
        <translation>&amp;Andere Größe</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
</context>
</TS>
