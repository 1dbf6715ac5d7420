<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About</source>
        <translation>Acerca de Quorrel</translation>
    </message>
    <message>
        <source>Written by</source>
        <translation>Escrito por</translation>
    </message>
    <message>
        <source>the Quorrel team</source>
        <translation>el equipo de Quorrel</translation>
    </message>
    <message>
        <source>Feb 2001</source>
        <translation>feb. 2001</translation>
    </message>
    <message>
        <source>today is the 20th</source>
        <translation>hoy es día 20</translation>
    </message>
    <message>
        <source>Version 2.0</source>
        <translation>Versión 2.0</translation>
    </message>
    <message>
        <source>email me if you find bugs</source>
        <translation>escríbeme si encuentras errores</translation>
    </message>
    <message>
        <source>Written by the Quorrel team</source>
        <translation>Escrito por el equipo de Quorrel</translation>
    </message>
    <message>
        <source>Dated %1</source>
        <translation>Fecha: %1</translation>
    </message>
    <message>
        <source>Quorrel %1</source>
        <translation>Quorrel %1</translation>
    </message>
    <message>
        <source>two:two</source>
        <translation>dos:dos</translation>
    </message>
    <message>
        <source>domino %1</source>
        <translation>ficha %1</translation>
    </message>
    <message>
        <source>one:four</source>
        <translation>uno:cuatro</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>click me to continue</source>
        <translation>haz clic aquí para continuar</translation>
    </message>
</context>
<context>
    <name>AccessibleNames</name>
    <message>
        <source>row %1 column %2</source>
        <translation>fila %1 columna %2</translation>
    </message>
    <message>
        <source>bar left of row %1 column %2</source>
        <translation>barra a la izquierda, fila %1 columna %2</translation>
    </message>
    <message>
        <source>bar right of row %1 column %2</source>
        <translation>barra a la derecha, fila %1 columna %2</translation>
    </message>
    <message>
        <source>bar between row %1 column %2 and row %3 column %4</source>
        <translation>barra entre fila %1 columna %2 y fila %3 columna %4</translation>
    </message>
    <message>
        <source>bar above row %1 column %2</source>
        <translation>barra encima, fila %1 columna %2</translation>
    </message>
    <message>
        <source>bar below row %1 column %2</source>
        <translation>barra debajo, fila %1 columna %2</translation>
    </message>
    <message>
        <source>border</source>
        <translation>borde</translation>
    </message>
    <message>
        <source>joint of domino %1</source>
        <translation>centro de la ficha %1</translation>
    </message>
    <message>
        <source>wall, locked</source>
        <translation>muro, bloqueado</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>bloqueada</translation>
    </message>
    <message>
        <source>wall</source>
        <translation>muro</translation>
    </message>
    <message>
        <source>open</source>
        <translation>abierta</translation>
    </message>
    <message>
        <source>row %1 columns %2</source>
        <extracomment>%2 lists column numbers, joined by the next entry: &quot;2 and 5&quot;.</extracomment>
        <translation>fila %1 columnas %2</translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the rows of a list of places: &quot;row 1 column 2, row 3 column 1&quot;.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 on no free square</source>
        <translation>ningún %1 en las casillas libres</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>%1, free, row %2 column %3</source>
        <translation>%1, libre, fila %2 columna %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>domino %1, on the board</source>
        <translation>ficha %1, en el tablero</translation>
    </message>
    <message>
        <source>board</source>
        <translation>tablero</translation>
    </message>
    <message>
        <source>Drag it onto the bar between its two numbers, or onto one of their squares. Right-click to ring where its numbers stand.</source>
        <translation>Arrástrala a la barra entre sus dos números o a una de sus casillas. Un clic derecho rodea con círculos los lugares donde están sus números.</translation>
    </message>
    <message>
        <source>%1 located: %2</source>
        <translation>%1 localizada: %2</translation>
    </message>
    <message>
        <source>%1 located: %2; %3</source>
        <translation>%1 localizada: %2; %3</translation>
    </message>
    <message>
        <source>no domino %1:%2</source>
        <translation>no hay ficha %1:%2</translation>
    </message>
    <message>
        <source>cursor hidden; Esc again ends the game</source>
        <translation>cursor oculto; un segundo Esc termina la partida</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>columna %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>fila %1</translation>
    </message>
    <message>
        <source>%1, covered by %2, row %3 column %4</source>
        <extracomment>%1 is the square&apos;s number, %2 the domino on it, such as 3:4.</extracomment>
        <translation>%1, cubierta por la %2, fila %3 columna %4</translation>
    </message>
    <message>
        <source>joint of %1</source>
        <extracomment>A bar that is the middle of a placed domino, such as 3:4; as few words as can be.</extracomment>
        <translation>centro de la %1</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <extracomment>A domino of the pile: &quot;0:0, 1 of 28&quot;, its place among those left and how many are.</extracomment>
        <translation>%1, %2 de %3</translation>
    </message>
    <message>
        <source>%1:%1 puzzle. An arrow key starts play; K tells the keys; Esc ends the game.</source>
        <extracomment>K is the key that shows the keys&apos; help; it stays K in every language.</extracomment>
        <translation>Rompecabezas %1:%1. Una tecla de flecha empieza la partida; K indica las teclas; Esc termina la partida.</translation>
    </message>
    <message>
        <source>%1 covered</source>
        <translation>%1 cubierta</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <extracomment>%2 lists the row&apos;s numbers left to right: &quot;1, 3 covered, 0&quot;.</extracomment>
        <translation>fila %1: %2</translation>
    </message>
    <message>
        <source>column %1: %2</source>
        <extracomment>%2 lists the column&apos;s numbers top to bottom: &quot;1, 3 covered, 0&quot;.</extracomment>
        <translation>columna %1: %2</translation>
    </message>
    <message>
        <source>placed %1, left %2, walls %3</source>
        <extracomment>S: dominoes on the board, dominoes in the pile, walls marked.</extracomment>
        <translation>colocadas %1, quedan %2, muros %3</translation>
    </message>
    <message>
        <source>left edge</source>
        <translation>borde izquierdo</translation>
    </message>
    <message>
        <source>right edge</source>
        <translation>borde derecho</translation>
    </message>
    <message>
        <source>top edge</source>
        <translation>borde superior</translation>
    </message>
    <message>
        <source>bottom edge</source>
        <translation>borde inferior</translation>
    </message>
    <message>
        <source>first in the pile</source>
        <translation>primera del montón</translation>
    </message>
    <message>
        <source>last in the pile</source>
        <translation>última del montón</translation>
    </message>
    <message>
        <source>%1 lies here, at %2</source>
        <extracomment>%1 is a domino such as 3:4, %2 its squares: &quot;row 2 columns 3 and 4&quot;.</extracomment>
        <translation>%1 está aquí, en %2</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>A domino that fits with this square and the one to its left, above, and so on.</extracomment>
        <translation>%1 a la izquierda</translation>
    </message>
    <message>
        <source>%1 right</source>
        <translation>%1 a la derecha</translation>
    </message>
    <message>
        <source>%1 above</source>
        <translation>%1 encima</translation>
    </message>
    <message>
        <source>%1 below</source>
        <translation>%1 debajo</translation>
    </message>
    <message>
        <source>nothing fits here</source>
        <translation>aquí no encaja nada</translation>
    </message>
    <message>
        <source>fits here: %1</source>
        <extracomment>%1 lists the dominoes of the pile that fit with this square: &quot;3:4 right, 2:3 below&quot;.</extracomment>
        <translation>encaja aquí: %1</translation>
    </message>
    <message>
        <source>It can go nowhere now.</source>
        <translation>Ya no puede ir en ningún sitio.</translation>
    </message>
    <message>
        <source>It can go at %1.</source>
        <extracomment>%1 lists pairs of free squares: &quot;row 2 columns 3 and 4, rows 1 and 2 column 5&quot;.</extracomment>
        <translation>Puede ir en %1.</translation>
    </message>
    <message>
        <source>%1 is on the board at %2</source>
        <extracomment>%1 is a domino such as 3:4, %2 its squares: &quot;row 2 columns 3 and 4&quot;.</extracomment>
        <translation>%1 está en el tablero en %2</translation>
    </message>
</context>
<context>
    <name>HelpTexts</name>
    <message>
        <source>This is a logic puzzle. The computer takes a set of dominoes, shuffles them and lays them out in a rectangle.</source>
        <translation>Esto es un rompecabezas de lógica. El ordenador toma un juego de fichas de dominó, las mezcla y las coloca formando un rectángulo.</translation>
    </message>
    <message>
        <source>It then shows you the grid of numbers, but not which of them belong together.</source>
        <translation>Después te muestra la cuadrícula de números, pero no cuáles van juntos.</translation>
    </message>
    <message>
        <source>Your job is to divide the board by LOGIC, so that it forms a proper set of dominoes again.</source>
        <translation>Tu tarea es dividir el tablero mediante la LÓGICA, de modo que vuelva a formar un juego de fichas completo.</translation>
    </message>
    <message>
        <source>  Click Close to return to the game, or the How button for instructions on using this interface.</source>
        <translation>  Haz clic en Cerrar para volver a la partida, o en el botón Cómo... para aprender a manejar el programa.</translation>
    </message>
    <message>
        <source>Click (or right-click?) a little domino in the pile to locate its numbers on the board.</source>
        <translation>Haz clic (¿o clic derecho?) en una ficha pequeña del montón para localizar sus números en el tablero.</translation>
    </message>
    <message>
        <source>Click a bar between two squares to mark it as a wall, or to unmark it.</source>
        <translation>Haz clic en una barra entre dos casillas para marcarla como muro o para desmarcarla.</translation>
    </message>
    <message>
        <source>Drag a small domino onto an unmarked bar: for example, drag the 3:4 to a bar between a 3 and a 4. It may be a vertical or a horizontal bar.</source>
        <translation>Arrastra una ficha pequeña a una barra sin marcar: por ejemplo, la 3:4 a una barra entre un 3 y un&#xa0;4. La barra puede ser vertical u horizontal.</translation>
    </message>
    <message>
        <source>You can also drag a little domino onto a square, but then it may not lie in the direction you wanted.</source>
        <translation>También puedes arrastrar una ficha pequeña a una casilla, pero entonces puede que no quede en la dirección que querías.</translation>
    </message>
    <message>
        <source>The program only checks that a domino fits where you put it, not that this agrees with the solution it laid out. When all the small dominoes are on the board, you win.</source>
        <translation>El programa solo comprueba que una ficha encaje donde la pones, no que coincida con la solución que él dispuso. Cuando todas las fichas pequeñas estén en el tablero, habrás ganado.</translation>
    </message>
    <message>
        <source>To remove a domino from the board, click the blue bar in its middle.</source>
        <translation>Para quitar una ficha del tablero, haz clic en la barra azul de su centro.</translation>
    </message>
    <message>
        <source>Click Close to return to the game, or Tips for some general tips on solving this kind of puzzle.</source>
        <translation>Haz clic en Cerrar para volver a la partida, o en Consejos... para ver algunos consejos generales sobre cómo resolver este tipo de rompecabezas.</translation>
    </message>
    <message>
        <source>Go through the list of dominoes.</source>
        <translation>Repasa la lista de fichas.</translation>
    </message>
    <message>
        <source>Look for any pair that occurs ONLY ONCE on the board.</source>
        <translation>Busca cualquier pareja que aparezca UNA SOLA VEZ en el tablero.</translation>
    </message>
    <message numerus="yes">
        <source>It can be in any of four directions.  And remember, each digit appears %n times on this size grid.</source>
        <extracomment>%n is how often each digit occurs in the set on the board (5 to 11).</extracomment>
        <translation>
            <numerusform>Puede estar en cualquiera de las cuatro direcciones. Y recuerda: en una cuadrícula de este tamaño, cada cifra aparece %n&#xa0;vez.</numerusform>
            <numerusform>Puede estar en cualquiera de las cuatro direcciones. Y recuerda: en una cuadrícula de este tamaño, cada cifra aparece %n&#xa0;veces.</numerusform>
        </translation>
    </message>
    <message>
        <source>(I usually look for doubles first.)</source>
        <translation>(Yo suelo buscar primero los dobles.)</translation>
    </message>
    <message>
        <source>Much can be learned by finding out what CAN&apos;T be done.</source>
        <translation>Se aprende mucho averiguando lo que NO se puede hacer.</translation>
    </message>
    <message>
        <source>Wherever you know that two squares cannot belong together, put a wall between the two numbers.</source>
        <translation>Siempre que sepas que dos casillas no pueden ir juntas, pon un muro entre los dos números.</translation>
    </message>
    <message>
        <source>For example: you have already found the 2:5. Is there another 2 next to another 5?</source>
        <translation>Por ejemplo: ya has encontrado la 2:5. ¿Hay otro 2 junto a otro&#xa0;5?</translation>
    </message>
    <message>
        <source>Is there any square on the board that could say &quot;All my neighbors are the same number&quot;?</source>
        <translation>¿Hay en el tablero alguna casilla que pudiera decir «Todas mis vecinas tienen el mismo número»?</translation>
    </message>
    <message>
        <source>For example, a 3 surrounded only by 6s.</source>
        <translation>Por ejemplo, un 3 rodeado solo de&#xa0;6.</translation>
    </message>
    <message>
        <source>If so, put a wall between any OTHER pairs of those same two numbers.</source>
        <translation>Si es así, pon un muro entre todas las DEMÁS parejas de esos mismos dos números.</translation>
    </message>
    <message>
        <source>(Don&apos;t forget to check the corners.)</source>
        <translation>(No olvides revisar las esquinas.)</translation>
    </message>
    <message>
        <source>This one is a bit trickier.</source>
        <translation>Este tiene un poco más de truco.</translation>
    </message>
    <message>
        <source>Are there two squares with the same number that could both say &quot;All my neighbors are the either A or B&quot;?</source>
        <translation>¿Hay dos casillas con el mismo número que pudieran decir las dos «Todas mis vecinas son A o B»?</translation>
    </message>
    <message>
        <source>For example, two 3s surrounded only by 4s and 5s.</source>
        <translation>Por ejemplo, dos 3 rodeados solo de 4 y&#xa0;5.</translation>
    </message>
    <message>
        <source>If so, put a wall between any other places where the first number touches one of the other two.</source>
        <translation>Si es así, pon un muro en todos los demás sitios donde el primer número toque uno de los otros dos.</translation>
    </message>
    <message>
        <source>If you followed this, you will understand &apos;Three, surrounded by three kinds&apos; and so on.</source>
        <translation>Si has seguido hasta aquí, entenderás «Tres casillas rodeadas de tres números», y así sucesivamente.</translation>
    </message>
    <message>
        <source>Every domino covers two squares, so if the board is divided into two sections, each of them must hold an even number of squares.</source>
        <translation>Cada ficha cubre dos casillas; así que, si el tablero queda dividido en dos partes, cada una debe tener un número par de casillas.</translation>
    </message>
    <message>
        <source>Obvious, but worth remembering when two areas are joined by a thin bridge, or when a rectangular area touches the rest of the unsolved squares at one corner only.</source>
        <translation>Es obvio, pero conviene recordarlo cuando dos zonas están unidas por un puente estrecho, o cuando una zona rectangular solo toca el resto de las casillas sin resolver por una esquina.</translation>
    </message>
    <message>
        <source>Most boards have more than one solution.</source>
        <translation>La mayoría de los tableros tienen más de una solución.</translation>
    </message>
    <message>
        <source>That is no reason to start guessing, but a closed-off two by two area with 4 and 6 in one row and 6 and 2 in the other can be joined either way.</source>
        <translation>Eso no es motivo para ponerse a adivinar, pero una zona cerrada de dos por dos, con 4 y 6 en una fila y 6 y 2 en la otra, se puede unir de las dos maneras.</translation>
    </message>
    <message>
        <source>The same goes for two separate areas holding, for example, 1,5,3,2 and 3,2,1,5. I&apos;ll let you work that one out.</source>
        <translation>Lo mismo pasa con dos zonas separadas que contengan, por ejemplo, 1, 5, 3, 2 y 3, 2, 1, 5. Eso te lo dejo averiguar a ti.</translation>
    </message>
    <message>
        <source>This can also happen on areas larger than 4 squares.</source>
        <translation>Esto también puede pasar en zonas de más de 4&#xa0;casillas.</translation>
    </message>
    <message>
        <source>This is no lowering of standards: in a situation like the one in the diagram, a &quot;corner&quot;, even one in the middle of the board, with the same number twice on a diagonal, you can put a wall in either of the marked places.</source>
        <translation>Esto no es rebajar el listón: en una situación como la del dibujo, una «esquina», aunque esté en medio del tablero, con el mismo número dos veces en una diagonal, puedes poner un muro en cualquiera de los dos sitios marcados.</translation>
    </message>
    <message>
        <source>Can you work out why?</source>
        <translation>¿Sabrías decir por&#xa0;qué?</translation>
    </message>
    <message>
        <source>Try to see what would happen if ...</source>
        <translation>Intenta ver qué pasaría si...</translation>
    </message>
    <message>
        <source>Especially when a move would lead to a dead end: then do the opposite.</source>
        <translation>Sobre todo cuando una jugada llevaría a un callejón sin salida: entonces haz lo contrario.</translation>
    </message>
    <message>
        <source>For example &quot;If I put a domino here, it would leave a 6:2 there and also there, which can&apos;t be good, so a wall goes there instead.&quot;</source>
        <translation>Por ejemplo: «Si pongo una ficha aquí, quedaría una 6:2 ahí y otra allí, y eso no puede ser bueno; así que ahí va un muro».</translation>
    </message>
    <message>
        <source>What other examples can you think of?</source>
        <translation>¿Qué otros ejemplos se te ocurren?</translation>
    </message>
    <message>
        <source>Every change on the board affects other things, so recheck the board after every addition.</source>
        <translation>Cada cambio en el tablero afecta a otras cosas, así que vuelve a revisar el tablero después de cada jugada.</translation>
    </message>
    <message>
        <source>For example, putting a 6:0 on the board may take away a possible 0:4, leaving only one place with that pair (or with the 6:3, maybe).</source>
        <translation>Por ejemplo, poner la 6:0 en el tablero puede quitarle un sitio posible a la 0:4 y dejar un solo lugar con esa pareja (o quizá con la 6:3).</translation>
    </message>
    <message>
        <source>What other tips can you think of?</source>
        <translation>¿Qué otros consejos se te ocurren?</translation>
    </message>
</context>
<context>
    <name>HowWindow</name>
    <message>
        <source>How to use the program</source>
        <translation>Cómo usar el programa</translation>
    </message>
    <message>
        <source>Welcome to Quorrel</source>
        <translation>Bienvenido a Quorrel</translation>
    </message>
    <message>
        <source>&amp;Back to What</source>
        <translation>&amp;Volver a Qué</translation>
    </message>
    <message>
        <source>&amp;Tips ...</source>
        <translation>C&amp;onsejos...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>KeyHelp</name>
    <message>
        <source>Arrows: the first one shows the cursor on the top-left square; then they move from square to bar to square.</source>
        <translation>Flechas: la primera muestra el cursor en la casilla de arriba a la izquierda; después lo llevan de casilla a barra y de barra a casilla.</translation>
    </message>
    <message>
        <source>Arrows</source>
        <extracomment>A key&apos;s name, as the manual page writes it in your language.</extracomment>
        <translation>Flechas</translation>
    </message>
    <message>
        <source>Home and End go to the edge of the row, Ctrl with an arrow to the edge in that direction, Ctrl+Home and Ctrl+End to the first and the last square.</source>
        <translation>Inicio y Fin van al borde de la fila, Ctrl con una flecha al borde en esa dirección, Ctrl+Inicio y Ctrl+Fin a la primera y a la última casilla.</translation>
    </message>
    <message>
        <source>Home</source>
        <extracomment>Keys&apos; names, as the manual page writes them in your language.</extracomment>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Ctrl+arrows</source>
        <translation>Ctrl+flechas</translation>
    </message>
    <message>
        <source>Ctrl+Home</source>
        <translation>Ctrl+Inicio</translation>
    </message>
    <message>
        <source>Ctrl+End</source>
        <translation>Ctrl+Fin</translation>
    </message>
    <message>
        <source>Space on a bar does what a click does: it marks a wall, removes it, or takes back the domino whose middle it is.</source>
        <translation>Espacio sobre una barra hace lo mismo que un clic: pone un muro, lo quita o retira la ficha de la que es el centro.</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Enter on a bar places the domino that its two squares show, if it is still in the pile.</source>
        <translation>Intro sobre una barra coloca la ficha que muestran sus dos casillas, si aún está en el montón.</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>P</source>
        <extracomment>The key itself: the board answers P in every language.</extracomment>
        <translatorcomment>Same as the English.</translatorcomment>
        <translation>P</translation>
    </message>
    <message>
        <source>Two digits, such as 3 and then 4, ring where the numbers of 3:4 stand.</source>
        <translation>Dos cifras, como 3 y luego 4, rodean los lugares donde están los números de la 3:4.</translation>
    </message>
    <message>
        <source>Two digits</source>
        <translation>Dos cifras</translation>
    </message>
    <message>
        <source>Ctrl+Z takes back the last move, a wall or a domino; Ctrl+Shift+Z or Ctrl+Y makes it again.</source>
        <translation>Ctrl+Z deshace la última jugada, un muro o una ficha; Ctrl+Mayús+Z o Ctrl+Y la rehace.</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translatorcomment>Same as the English.</translatorcomment>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z</source>
        <translation>Ctrl+Mayús+Z</translation>
    </message>
    <message>
        <source>Ctrl+Y</source>
        <translatorcomment>Same as the English.</translatorcomment>
        <translation>Ctrl+Y</translation>
    </message>
    <message>
        <source>Tab goes to New Puzzle and Exit, and back to the cursor.</source>
        <extracomment>New Puzzle and Exit are the board&apos;s two buttons, by their captions.</extracomment>
        <translation>Tab va a Nuevo rompecabezas y a Salir, y vuelve al cursor.</translation>
    </message>
    <message>
        <source>Tab</source>
        <translatorcomment>Same as the English.</translatorcomment>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Esc hides the cursor; a second Esc ends the game.</source>
        <translation>Esc oculta el cursor; un segundo Esc termina la partida.</translation>
    </message>
    <message>
        <source>Esc</source>
        <translatorcomment>Same as the English.</translatorcomment>
        <translation>Esc</translation>
    </message>
    <message>
        <source>K shows these keys again; F1 and the Help menu explain the puzzle.</source>
        <extracomment>K is the key itself; the board answers K in every language.</extracomment>
        <translation>K vuelve a mostrar estas teclas; F1 y el menú Ayuda explican el rompecabezas.</translation>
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
        <source>The keys on the board:</source>
        <translation>Las teclas del tablero:</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Space or Enter on a square says what fits there, or which domino covers it.</source>
        <translation>Espacio o Intro sobre una casilla dice qué encaja en ella o qué ficha la cubre.</translation>
    </message>
    <message>
        <source>R reads the cursor&apos;s row, C its column; S tells the dominoes placed and left and the walls.</source>
        <extracomment>R and C are the keys themselves; the board answers them in every language.</extracomment>
        <translation>R lee la fila del cursor, C su columna; S indica las fichas colocadas y las que quedan, y los muros.</translation>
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
        <translation>P entra en el montón y vuelve; allí las flechas izquierda y derecha recorren en orden las fichas que quedan, las flechas arriba y abajo llevan a la fila de arriba o de abajo, Inicio y Fin a la primera y a la última, y Espacio o Intro rodea los lugares donde están los números de una de ellas.</translation>
    </message>
</context>
<context>
    <name>MoveWords</name>
    <message>
        <source>row %1 columns %2 and %3</source>
        <translation>fila %1 columnas %2 y %3</translation>
    </message>
    <message>
        <source>rows %1 and %2 column %3</source>
        <translation>filas %1 y %2 columna %3</translation>
    </message>
    <message>
        <source>nothing to undo</source>
        <translation>nada que deshacer</translation>
    </message>
    <message>
        <source>nothing to redo</source>
        <translation>nada que rehacer</translation>
    </message>
    <message>
        <source>nothing undone: the board has changed</source>
        <translation>nada deshecho: el tablero ha cambiado</translation>
    </message>
    <message>
        <source>nothing redone: the board has changed</source>
        <translation>nada rehecho: el tablero ha cambiado</translation>
    </message>
    <message>
        <source>undone: wall at %1</source>
        <translation>deshecho: muro en la %1</translation>
    </message>
    <message>
        <source>redone: wall at %1</source>
        <translation>rehecho: muro en la %1</translation>
    </message>
    <message>
        <source>undone: wall removed at %1</source>
        <translation>deshecho: muro quitado en la %1</translation>
    </message>
    <message>
        <source>redone: wall removed at %1</source>
        <translation>rehecho: muro quitado en la %1</translation>
    </message>
    <message numerus="yes">
        <source>undone: placed %1 at %2, %n dominoes left</source>
        <extracomment>%1 is a domino such as 3:4, %2 its squares; %n counts the pile.</extracomment>
        <translation>
            <numerusform>deshecho: %1 colocada en %2, queda %n ficha</numerusform>
            <numerusform>deshecho: %1 colocada en %2, quedan %n fichas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>redone: placed %1 at %2, %n dominoes left</source>
        <translation>
            <numerusform>rehecho: %1 colocada en %2, queda %n ficha</numerusform>
            <numerusform>rehecho: %1 colocada en %2, quedan %n fichas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>undone: taken back %1 at %2, %n dominoes left</source>
        <extracomment>%1 is a domino such as 3:4, %2 its squares; %n counts the pile.</extracomment>
        <translation>
            <numerusform>deshecho: %1 retirada de %2, queda %n ficha</numerusform>
            <numerusform>deshecho: %1 retirada de %2, quedan %n fichas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>redone: taken back %1 at %2, %n dominoes left</source>
        <translation>
            <numerusform>rehecho: %1 retirada de %2, queda %n ficha</numerusform>
            <numerusform>rehecho: %1 retirada de %2, quedan %n fichas</numerusform>
        </translation>
    </message>
    <message>
        <source>wall</source>
        <translation>muro</translation>
    </message>
    <message>
        <source>wall removed</source>
        <translation>muro quitado</translation>
    </message>
    <message>
        <source>placed %1, the pile is empty</source>
        <translation>%1 colocada, el montón está vacío</translation>
    </message>
    <message numerus="yes">
        <source>placed %1, %n dominoes left</source>
        <extracomment>%1 is a domino such as 3:4; %n counts the dominoes still in the pile.</extracomment>
        <translation>
            <numerusform>%1 colocada, queda %n ficha</numerusform>
            <numerusform>%1 colocada, quedan %n fichas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>taken back %1, %n dominoes left</source>
        <extracomment>%1 is a domino such as 3:4; %n counts the dominoes now in the pile.</extracomment>
        <translation>
            <numerusform>%1 retirada, queda %n ficha</numerusform>
            <numerusform>%1 retirada, quedan %n fichas</numerusform>
        </translation>
    </message>
    <message>
        <source>not placed: border</source>
        <translation>no colocada: borde</translation>
    </message>
    <message>
        <source>%1 lies here already</source>
        <translation>%1 ya está aquí</translation>
    </message>
    <message>
        <source>not placed: a domino lies alongside</source>
        <translation>no colocada: hay una ficha al lado</translation>
    </message>
    <message>
        <source>%1 not placed: wall</source>
        <translation>%1 no colocada: muro</translation>
    </message>
    <message>
        <source>%1 not placed</source>
        <translation>%1 no colocada</translation>
    </message>
    <message>
        <source>border</source>
        <translation>borde</translation>
    </message>
    <message>
        <source>locked: a domino lies alongside</source>
        <translation>bloqueada: hay una ficha al lado</translation>
    </message>
    <message>
        <source>%1 not placed: it lies at %2</source>
        <extracomment>%1 is a domino such as 3:4, %2 the squares it lies on: &quot;row 2 columns 3 and 4&quot;.</extracomment>
        <translation>%1 no colocada: ya está en %2</translation>
    </message>
</context>
<context>
    <name>Tip7Diagram</name>
    <message>
        <source>Example : In either of these cases, (notice the digonal in each case) ...</source>
        <translation>Ejemplo: en cualquiera de estos casos (fíjate en la diagonal de cada uno)...</translation>
    </message>
    <message>
        <source>... you can freely mark either one of the blue bars as a wall.</source>
        <translation>...puedes marcar como muro cualquiera de las barras azules.</translation>
    </message>
    <message>
        <source>Above, two corners of four squares: 3 and 5 over 6 and 3, and 0 and 2 over 2 and 5, each with the same number twice on a diagonal.</source>
        <translation>Arriba, dos esquinas de cuatro casillas: 3 y 5 sobre 6 y 3, y 0 y 2 sobre 2 y 5, cada una con el mismo número dos veces en una diagonal.</translation>
    </message>
    <message>
        <source>Below, the same two corners with the marked places in blue: the bars right of and below the top-left square.</source>
        <translation>Abajo, las mismas dos esquinas con los sitios marcados en azul: las barras a la derecha y debajo de la casilla de arriba a la izquierda.</translation>
    </message>
</context>
<context>
    <name>TipWindow</name>
    <message>
        <source>Tip # 1</source>
        <translation>Consejo n.º&#xa0;1</translation>
    </message>
    <message>
        <source>&amp;1 Look for one-of-a-kinds</source>
        <translation>&amp;1 Busca las parejas únicas</translation>
    </message>
    <message>
        <source>Look for one-of-a-kinds</source>
        <translation>Busca las parejas únicas</translation>
    </message>
    <message>
        <source>&amp;Back to How</source>
        <translation>&amp;Volver a Cómo</translation>
    </message>
    <message>
        <source>Tip # 2</source>
        <translation>Consejo n.º&#xa0;2</translation>
    </message>
    <message>
        <source>&amp;2 Build Walls</source>
        <translation>&amp;2 Construye muros</translation>
    </message>
    <message>
        <source>Build Walls</source>
        <translation>Construye muros</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Volver</translation>
    </message>
    <message>
        <source>Tip # 3</source>
        <translation>Consejo n.º&#xa0;3</translation>
    </message>
    <message>
        <source>&amp;3 One, surrounded by one kind</source>
        <translation>&amp;3 Una casilla rodeada de un solo número</translation>
    </message>
    <message>
        <source>One, Surrounded by one kind</source>
        <translation>Una casilla rodeada de un solo número</translation>
    </message>
    <message>
        <source>Tip # 4</source>
        <translation>Consejo n.º&#xa0;4</translation>
    </message>
    <message>
        <source>&amp;4 Two, surrounded by two kinds</source>
        <translation>&amp;4 Dos casillas rodeadas de dos números</translation>
    </message>
    <message>
        <source>Two, Surrounded by two kinds</source>
        <translation>Dos casillas rodeadas de dos números</translation>
    </message>
    <message>
        <source>Tip # 5</source>
        <translation>Consejo n.º&#xa0;5</translation>
    </message>
    <message>
        <source>&amp;5 Even amount of squares</source>
        <translation>&amp;5 Un número par de casillas</translation>
    </message>
    <message>
        <source>Even amount of squares</source>
        <translation>Un número par de casillas</translation>
    </message>
    <message>
        <source>Tip # 6</source>
        <translation>Consejo n.º&#xa0;6</translation>
    </message>
    <message>
        <source>&amp;6 Multiple solutions are OK</source>
        <translation>&amp;6 Puede haber varias soluciones</translation>
    </message>
    <message>
        <source>Multipe solutions are OK</source>
        <translation>Puede haber varias soluciones</translation>
    </message>
    <message>
        <source>Tip # 7</source>
        <translation>Consejo n.º&#xa0;7</translation>
    </message>
    <message>
        <source>&amp;7 Cut corners</source>
        <translation>&amp;7 Atajos en las esquinas</translation>
    </message>
    <message>
        <source>Cut corners</source>
        <translation>Atajos en las esquinas</translation>
    </message>
    <message>
        <source>Tip # 8</source>
        <translation>Consejo n.º&#xa0;8</translation>
    </message>
    <message>
        <source>&amp;8 Think ahead</source>
        <translation>&amp;8 Anticípate</translation>
    </message>
    <message>
        <source>Think ahead</source>
        <translation>Anticípate</translation>
    </message>
    <message>
        <source>Tip # 9</source>
        <translation>Consejo n.º&#xa0;9</translation>
    </message>
    <message>
        <source>&amp;9 Recheck the board</source>
        <translation>&amp;9 Vuelve a revisar el tablero</translation>
    </message>
    <message>
        <source>Recheck the board</source>
        <translation>Vuelve a revisar el tablero</translation>
    </message>
    <message>
        <source>Next &amp;Tip</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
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
        <translation>¿Qué pasa aquí?</translation>
    </message>
    <message>
        <source>Welcome to Quorrel</source>
        <translation>Bienvenido a Quorrel</translation>
    </message>
    <message>
        <source>How ...</source>
        <translation>Cómo...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>quorrel</name>
    <message>
        <source>A logic puzzle with dominoes: divide a grid of numbers back into a whole set.
Qt&apos;s standard options work too, such as -display NAME (the X display to use)
and -platform NAME (the window system plugin); see quorrel(6).</source>
        <translation>Un rompecabezas de lógica con fichas de dominó: vuelve a dividir una cuadrícula
de números en un juego completo. También valen las opciones estándar de Qt,
como -display NOMBRE (la pantalla X que se usa) y -platform NOMBRE (el plugin
del sistema de ventanas); véase quorrel(6).</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostrar esta ayuda y salir.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostrar la versión y salir.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Uso: %1 [opciones]</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>quorrel: %1 Try &apos;%2 --help&apos;.</source>
        <translation>quorrel: %1 Prueba «%2 --help».</translation>
    </message>
    <message>
        <source>quorrel: the display %1 has gone; the game ends</source>
        <translation>quorrel: la pantalla %1 ha desaparecido; la partida termina</translation>
    </message>
    <message>
        <source>%1 (DISPLAY is not set)</source>
        <translation>%1 (DISPLAY no está definida)</translation>
    </message>
    <message>
        <source>quorrel: cannot open a window: %1</source>
        <translation>quorrel: no se puede abrir una ventana: %1</translation>
    </message>
    <message>
        <source>quorrel: -reverse is refused: every window of the game is laid out from left to right, as every language it speaks is written</source>
        <translation>quorrel: -reverse no se admite: todas las ventanas de Quorrel se disponen de izquierda a derecha, como se escriben todos los idiomas que habla</translation>
    </message>
    <message>
        <source>quorrel: the X display %1 does not answer; the game plays on Wayland</source>
        <translation>quorrel: la pantalla X %1 no responde; Quorrel funciona en Wayland</translation>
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
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;What&apos;s Going On !?</source>
        <translation>¡¿&amp;Qué pasa aquí?!</translation>
        <extra-mnemonics>the Help menu</extra-mnemonics>
    </message>
    <message>
        <source>How do I &amp;play ?</source>
        <translation>¿Cómo se &amp;juega?</translation>
        <extra-mnemonics>the Help menu</extra-mnemonics>
    </message>
    <message>
        <source>&amp;Tips for solving</source>
        <translation>&amp;Consejos para resolver</translation>
        <extra-mnemonics>the Help menu</extra-mnemonics>
    </message>
    <message>
        <source>Hints</source>
        <translation>Pistas</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>oculto</translation>
    </message>
    <message>
        <source>&amp;New Puzzle</source>
        <translation>&amp;Nuevo rompecabezas</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
<context>
    <name>quorrel::ui::Hints</name>
    <message>
        <source>Hints</source>
        <translation>Pistas</translation>
    </message>
    <message>
        <source>Maybe in version 3...</source>
        <translation>Quizá en la versión&#xa0;3...</translation>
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
        <translation>Bienvenido a Quorrel</translation>
    </message>
    <message>
        <source>Huh ... ?</source>
        <translation>¿Eh...?</translation>
    </message>
    <message>
        <source>What is the highest double you want to use ?</source>
        <translation>¿Hasta qué doble quieres jugar?</translation>
    </message>
    <message>
        <source>selsect from the list below</source>
        <translation>elige en la lista de abajo</translation>
    </message>
    <message>
        <source>%1:%1</source>
        <translation>%1:%1</translation>
    </message>
    <message>
        <source>go on, choose</source>
        <translation>venga, elige</translation>
    </message>
    <message>
        <source>dominoes in their box</source>
        <translation>fichas en su caja</translation>
    </message>
    <message>
        <source>Create &amp;Puzzle</source>
        <translation>&amp;Empezar partida</translation>
    </message>
    <message>
        <source>Click me to play</source>
        <translation>Haz clic aquí para jugar</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Ok, Bye</source>
        <translation>Vale, adiós</translation>
    </message>
    <message>
        <source>%1 %2 is selected.</source>
        <translation>%1 %2 está seleccionado.</translation>
    </message>
</context>
<context>
    <name>quorrel::ui::WinDialog</name>
    <message>
        <source>Yaaaaayyyy  !!!!!!</source>
        <translation>¡¡¡Bieeeeeen!!!</translation>
    </message>
    <message>
        <source>   Congratulations  !   Sorry this isn&apos;t spiffier.  I&apos;ll work on it later.</source>
        <translation>¡Enhorabuena! Perdona que esto no sea más vistoso. Ya lo mejoraré más adelante.</translation>
    </message>
    <message>
        <source>&amp;Same Size</source>
        <translation>&amp;Mismo tamaño</translation>
    </message>
    <message>
        <source>&amp;Change Size</source>
        <translation>&amp;Otro tamaño</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
</TS>
