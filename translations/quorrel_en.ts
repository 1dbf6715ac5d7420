<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>HelpTexts</name>
    <message numerus="yes">
        <source>It can be in any of four directions.  And remember, each digit appears %n times on this size grid.</source>
        <extracomment>%n is how often each digit occurs in the set on the board (5 to 11).</extracomment>
        <translation>
            <numerusform>It can be in any of four directions.  And remember, each digit appears %n time on this size grid.</numerusform>
            <numerusform>It can be in any of four directions.  And remember, each digit appears %n times on this size grid.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MoveWords</name>
    <message numerus="yes">
        <source>undone: placed %1 at %2, %n dominoes left</source>
        <extracomment>%1 is a domino such as 3:4, %2 its squares; %n counts the pile.</extracomment>
        <translation>
            <numerusform>undone: placed %1 at %2, %n domino left</numerusform>
            <numerusform>undone: placed %1 at %2, %n dominoes left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>redone: placed %1 at %2, %n dominoes left</source>
        <translation>
            <numerusform>redone: placed %1 at %2, %n domino left</numerusform>
            <numerusform>redone: placed %1 at %2, %n dominoes left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>redone: taken back %1 at %2, %n dominoes left</source>
        <translation>
            <numerusform>redone: taken back %1 at %2, %n domino left</numerusform>
            <numerusform>redone: taken back %1 at %2, %n dominoes left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>undone: taken back %1 at %2, %n dominoes left</source>
        <extracomment>%1 is a domino such as 3:4, %2 its squares; %n counts the pile.</extracomment>
        <translation>
            <numerusform>undone: taken back %1 at %2, %n domino left</numerusform>
            <numerusform>undone: taken back %1 at %2, %n dominoes left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>placed %1, %n dominoes left</source>
        <extracomment>%1 is a domino such as 3:4; %n counts the dominoes still in the pile.</extracomment>
        <translation>
            <numerusform>placed %1, %n domino left</numerusform>
            <numerusform>placed %1, %n dominoes left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>taken back %1, %n dominoes left</source>
        <extracomment>%1 is a domino such as 3:4; %n counts the dominoes now in the pile.</extracomment>
        <translation>
            <numerusform>taken back %1, %n domino left</numerusform>
            <numerusform>taken back %1, %n dominoes left</numerusform>
        </translation>
    </message>
</context>
</TS>
