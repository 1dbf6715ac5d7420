<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>row %1 column %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bar left of row %1 column %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bar right of row %1 column %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bar between row %1 column %2 and row %3 column %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bar above row %1 column %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bar below row %1 column %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>border</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>joint of domino %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wall, locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row %1 columns %2</source>
        <extracomment>%2 lists column numbers, joined by the next entry: &quot;2 and 5&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> and </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the rows of a list of places: &quot;row 1 column 2, row 3 column 1&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 on no free square</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, covered, row %2 column %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, free, row %2 column %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>domino %1, in the pile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>domino %1, on the board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1:%1 puzzle. An arrow key starts play; K tells the keys.</source>
        <extracomment>K is the key that shows the keys&apos; help; it stays K in every language.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag it onto the bar between its two numbers, or onto one of their squares. Right-click to ring where its numbers stand.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wall removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>placed %1, the pile is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>placed %1, %n dominoes left</source>
        <extracomment>%1 is a domino such as 3:4; %n counts the dominoes still in the pile.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>taken back %1, %n dominoes left</source>
        <extracomment>%1 is a domino such as 3:4; %n counts the dominoes now in the pile.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>not placed: border</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 lies here already</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not placed: a domino lies alongside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 not placed: wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 not placed: it is on the board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 not placed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>locked: a domino lies alongside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 located: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 located: %2; %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is on the board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no domino %1:%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cursor hidden; Esc again ends the game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>column %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrmAuthorVop</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Written by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the Quorrel team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feb 2001</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>today is the 20th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version 2.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>email me if you find bugs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Written by the Quorrel team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dated %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorrel %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>two:two</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>domino %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one:four</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>click me to continue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrmHow</name>
    <message>
        <source>How to use the program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to Quorrel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back to What</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tips ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrmTip</name>
    <message>
        <source>Next &amp;Tip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip # 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look for one-of-a-kinds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back to How</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip # 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build Walls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip # 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One, Surrounded by one kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip # 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two, Surrounded by two kinds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip # 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Even amount of squares</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip # 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multipe solutions are OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip # 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut corners</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip # 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Think ahead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip # 9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recheck the board</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrmWhat</name>
    <message>
        <source>What&apos;s going on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to Quorrel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrmWinDom</name>
    <message>
        <source>Yaaaaayyyy  !!!!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Congratulations  !   Sorry this isn&apos;t spiffier.  I&apos;ll work on it later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Same Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Change Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpTexts</name>
    <message>
        <source>This is a logic puzzle. The computer takes a set of dominoes, shuffles them and lays them out in a rectangle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It then shows you the grid of numbers, but not which of them belong together.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your job is to divide the board by LOGIC, so that it forms a proper set of dominoes again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Click Close to return to the game, or the How button for instructions on using this interface.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click (or right-click?) a little domino in the pile to locate its numbers on the board.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click a bar between two squares to mark it as a wall, or to unmark it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag a small domino onto an unmarked bar: for example, drag the 3:4 to a bar between a 3 and a 4. It may be a vertical or a horizontal bar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can also drag a little domino onto a square, but then it may not lie in the direction you wanted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program only checks that a domino fits where you put it, not that this agrees with the solution it laid out. When all the small dominoes are on the board, you win.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To remove a domino from the board, click the blue bar in its middle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Close to return to the game, or Tips for some general tips on solving this kind of puzzle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go through the list of dominoes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look for any pair that occurs ONLY ONCE on the board.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>It can be in any of four directions.  And remember, each digit appears %n times on this size grid.</source>
        <extracomment>%n is how often each digit occurs in the set on the board (5 to 11).</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>(I usually look for doubles first.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Much can be learned by finding out what CAN&apos;T be done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wherever you know that two squares cannot belong together, put a wall between the two numbers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For example: you have already found the 2:5. Is there another 2 next to another 5?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is there any square on the board that could say &quot;All my neighbors are the same number&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For example, a 3 surrounded only by 6s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If so, put a wall between any OTHER pairs of those same two numbers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Don&apos;t forget to check the corners.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This one is a bit trickier.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are there two squares with the same number that could both say &quot;All my neighbors are the either A or B&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For example, two 3s surrounded only by 4s and 5s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If so, put a wall between any other places where the first number touches one of the other two.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you followed this, you will understand &apos;Three, surrounded by three kinds&apos; and so on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every domino covers two squares, so if the board is divided into two sections, each of them must hold an even number of squares.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obvious, but worth remembering when two areas are joined by a thin bridge, or when a rectangular area touches the rest of the unsolved squares at one corner only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Most boards have more than one solution.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That is no reason to start guessing, but a closed-off two by two area with 4 and 6 in one row and 6 and 2 in the other can be joined either way.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The same goes for two separate areas holding, for example, 1,5,3,2 and 3,2,1,5. I&apos;ll let you work that one out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This can also happen on areas larger than 4 squares.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is no lowering of standards: in a situation like the one in the diagram, a &quot;corner&quot;, even one in the middle of the board, with the same number twice on a diagonal, you can put a wall in either of the marked places.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can you work out why?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try to see what would happen if ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Especially when a move would lead to a dead end: then do the opposite.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For example &quot;If I put a domino here, it would leave a 6:2 there and also there, which can&apos;t be good, so a wall goes there instead.&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What other examples can you think of?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every change on the board affects other things, so recheck the board after every addition.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For example, putting a 6:0 on the board may take away a possible 0:4, leaving only one place with that pair (or with the 6:3, maybe).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What other tips can you think of?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyHelp</name>
    <message>
        <source>The keys on the board:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrows: the first one shows the cursor on the top-left square; then they move from square to bar to square.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home and End go to the edge of the row, Ctrl with an arrow to the edge in that direction, Ctrl+Home and Ctrl+End to the first and the last square.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space on a bar does what a click does: it marks a wall, removes it, or takes back the domino whose middle it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter on a bar places the domino that its two squares show, if it is still in the pile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P goes into the pile and back; there the arrows move over the dominoes left, and Space or Enter rings where one&apos;s numbers stand.</source>
        <extracomment>P is the key itself; the board answers P in every language.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two digits, such as 3 and then 4, ring where the numbers of 3:4 stand.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab goes to New Puzzle and Exit, and back to the cursor.</source>
        <extracomment>New Puzzle and Exit are the board&apos;s two buttons, by their captions.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esc hides the cursor; a second Esc ends the game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K shows these keys again; F1 and the Help menu explain the puzzle.</source>
        <extracomment>K is the key itself; the board answers K in every language.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tip7Diagram</name>
    <message>
        <source>blue bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>black bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>silver bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Example : In either of these cases, (notice the digonal in each case) ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>... you can freely mark either one of the blue bars as a wall.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorrel</name>
    <message>
        <source>A logic puzzle with dominoes: divide a grid of numbers back into a whole set.
Qt&apos;s standard options work too, such as -display NAME (the X display to use)
and -platform NAME (the window system plugin); see quorrel(6).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quorrel: %1 Try &apos;%2 --help&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quorrel: the display %1 has gone; the game ends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (DISPLAY is not set)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quorrel: cannot open a window: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorrel::ui::FrmDomMain</name>
    <message>
        <source>&amp;1 Look for one-of-a-kinds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;2 Build Walls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;3 One, surrounded by one kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;4 Two, surrounded by two kinds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;5 Even amount of squares</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;6 Multiple solutions are OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;7 Cut corners</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;8 Think ahead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;9 Recheck the board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorrel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;What&apos;s Going On !?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How do I &amp;play ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tips for solving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hints</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hidden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorrel::ui::FrmMenu</name>
    <message>
        <source>Welcome to Quorrel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Huh ... ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is the highest double you want to use ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>selsect from the list below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>go on, choose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dominoes in their box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create &amp;Puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click me to play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok, Bye</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 is selected.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorrel::ui::Hints</name>
    <message>
        <source>Hints</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maybe in version 3...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorrel::ui::PileLabel</name>
    <message>
        <source> %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
