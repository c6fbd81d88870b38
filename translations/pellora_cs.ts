<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>Buttons</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>File not found.</source>
        <translation>Soubor nebyl nalezen.</translation>
    </message>
    <message>
        <source>Invalid filename.</source>
        <translation>Neplatný název souboru.</translation>
    </message>
    <message>
        <source>Too many open files.</source>
        <translation>Příliš mnoho otevřených souborů.</translation>
    </message>
    <message>
        <source>File access denied.</source>
        <translation>Přístup k souboru byl odepřen.</translation>
    </message>
    <message>
        <source>Read beyond end of file.</source>
        <translation>Pokus o čtení za koncem souboru.</translation>
    </message>
    <message>
        <source>Disk full.</source>
        <translation>Disk je plný.</translation>
    </message>
    <message>
        <source>Invalid numeric input.</source>
        <translation>Neplatná číselná hodnota.</translation>
    </message>
    <message>
        <source>I/O error %1.</source>
        <extracomment>%1 is a number that names the cause.</extracomment>
        <translation>Chyba vstupu/výstupu %1.</translation>
    </message>
    <message>
        <source>Cannot open file %1.</source>
        <extracomment>%1 is the picture file&apos;s path as the game spells it (&quot;ImagesLOgo.bmp&quot;); keep it as it is.</extracomment>
        <translation>Soubor %1 nelze otevřít.</translation>
    </message>
    <message>
        <source>Bitmap image is not valid.</source>
        <translation>Bitmapový obrázek není platný.</translation>
    </message>
    <message>
        <source>Stream read error.</source>
        <translation>Chyba při čtení datového proudu.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value.</source>
        <extracomment>%1 is the record file&apos;s line as it was read, shown between the quotes.</extracomment>
        <translation>„%1“ není platné celé číslo.</translation>
    </message>
    <message>
        <source>Unknown failure.</source>
        <translation>Neznámá chyba.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Pellora was made on the
2nd of June 2000 by the
Marrowlight team.
Written in a C++ development
environment; pictures made
with a 3D-modelling program
and an image editor.
More projects are under way.
Play Pellora and win!
Good luck!</source>
        <translation>Hru Pellora vytvořil tým
Marrowlight 2. června 2000.
Byla napsána ve vývojovém
prostředí C++; obrázky
vznikly v programu pro 3D
modelování a v grafickém
editoru.
Další projekty se chystají.
Hrajte Pelloru a vyhrávejte!
Hodně štěstí!</translation>
    </message>
    <message>
        <source>     When you start game on the plaing groun appear 
five balls. After every moving of balls on the plaing
ground appeare three balls of random color and in 
random place. The main idea of this game is to
 create lines of 5 or more balls with similar color.
Lines cood be horizontal, vertical, or dioganal. 
     When you create a line it destroys and your score
raises. If you destroy two lines during one turn you
receive increased in three times score of this both 
lines. Thease are scores for line of:
               -5 balls-----score 10;
               -6 balls-----score 12;
               -7 balls-----score 18;
               -8 balls-----score 28;
               -9 balls-----score 42;
     If plaing ground is full you lose your game. In case 
your score is more then the record it saves. You 
have to make the hiest record! Play this game , 
enjoy and win!
                                   Good luck!
  </source>
        <translation>     Na začátku hry je na hrací ploše pět kuliček.
Po každém tahu, po kterém nevznikne řada, přibudou
tři nové kuličky v náhodných barvách na náhodných
místech. Cílem hry je sestavovat řady pěti nebo více
kuliček stejné barvy – vodorovně, svisle nebo
úhlopříčně.
     Sestavená řada zmizí z plochy a vaše skóre
vzroste. Odstraníte-li jedním tahem dvě řady zároveň,
získáte za obě trojnásobek bodů.
Body za řadu:
               5 kuliček – 10 bodů
               6 kuliček – 12 bodů
               7 kuliček – 18 bodů
               8 kuliček – 28 bodů
               9 kuliček – 42 bodů
     Když se hrací plocha zaplní, hra končí. Je-li
vaše skóre vyšší než rekord, uloží se jako nový
rekord. Jak vysoko se dostanete?
Hrajte, bavte se a vyhrávejte!
                                   Hodně štěstí!</translation>
    </message>
    <message>
        <source>Help / About authors</source>
        <translation>Nápověda / O autorech</translation>
    </message>
    <message>
        <source>About authors:</source>
        <translation>O autorech:</translation>
    </message>
    <message>
        <source>Help for the game:</source>
        <translation>Pravidla hry:</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Record: </source>
        <translation>Rekord: </translation>
    </message>
    <message>
        <source>Record: 0</source>
        <translation>Rekord: 0</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Hrací plocha</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Nová hra</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Skóre</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Rekord</translation>
    </message>
    <message>
        <source>Pick a ball</source>
        <translation>Vyberte kuličku</translation>
    </message>
    <message>
        <source>Ball moving</source>
        <translation>Kulička v pohybu</translation>
    </message>
    <message>
        <source>Ball picked</source>
        <translation>Kulička vybrána</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>click to continue</source>
        <translation>klikněte a pokračujte</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Jak hrát</translation>
    </message>
    <message>
        <source>Click a ball</source>
        <translation>Klikněte na kuličku</translation>
    </message>
    <message>
        <source>Click where it goes</source>
        <translation>Klikněte na cíl</translation>
    </message>
    <message>
        <source>Five in a row: score!</source>
        <translation>Pět v řadě: body!</translation>
    </message>
    <message>
        <source>No line? 3 new balls</source>
        <translation>Bez řady? +3 kuličky</translation>
    </message>
    <message>
        <source>click to play</source>
        <translation>klikněte a hrajte</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Konec hry</translation>
    </message>
    <message>
        <source>click for a new game</source>
        <translation>klikněte a hrajte znovu</translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <source>Do you really want to restart game?</source>
        <translation>Opravdu chcete začít novou hru?</translation>
    </message>
    <message>
        <source>Do you really want to quit?</source>
        <translation>Opravdu chcete hru ukončit?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ano</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ne</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potvrzení</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>Game over, score %1</source>
        <translation>Konec hry, skóre %1</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Skóre %1</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>The separator between the new balls of a list (see &quot;New balls: %1&quot;).</extracomment>
        <translation>; </translation>
    </message>
    <message>
        <source>Row %1: %2.</source>
        <extracomment>A whole row read out: %1 its number, %2 its cells from left to right, joined by &quot;; &quot;.</extracomment>
        <translation>Řádek %1: %2.</translation>
    </message>
    <message>
        <source>%1, column %2</source>
        <extracomment>In a row read out: %1 a ball (&quot;red ball, heart&quot;), %2 its column.</extracomment>
        <translation>%1, sloupec %2</translation>
    </message>
    <message>
        <source>empty, column %1</source>
        <extracomment>In a row read out: one empty cell in column %1.</extracomment>
        <translation>prázdné, sloupec %1</translation>
    </message>
    <message>
        <source>empty to column %1</source>
        <extracomment>In a row read out: empty cells from the one after the last part up to column %1.</extracomment>
        <translation>prázdné až po sloupec %1</translation>
    </message>
    <message>
        <source>Column %1: %2.</source>
        <extracomment>A whole column read out: %1 its number, %2 its cells from top to bottom, joined by &quot;; &quot;.</extracomment>
        <translation>Sloupec %1: %2.</translation>
    </message>
    <message>
        <source>%1, row %2</source>
        <extracomment>In a column read out: %1 a ball (&quot;red ball, heart&quot;), %2 its row.</extracomment>
        <translation>%1, řádek %2</translation>
    </message>
    <message>
        <source>empty, row %1</source>
        <extracomment>In a column read out: one empty cell in row %1.</extracomment>
        <translation>prázdné, řádek %1</translation>
    </message>
    <message>
        <source>empty to row %1</source>
        <extracomment>In a column read out: empty cells from the one after the last part up to row %1.</extracomment>
        <translation>prázdné až po řádek %1</translation>
    </message>
    <message>
        <source>blue</source>
        <extracomment>A ball&apos;s colour, said only as %1 of &quot;%1 ball, %2&quot;; inflect it for the word &quot;ball&quot;.</extracomment>
        <translation>modrá</translation>
    </message>
    <message>
        <source>red</source>
        <extracomment>A ball&apos;s colour, said only as %1 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>červená</translation>
    </message>
    <message>
        <source>yellow</source>
        <extracomment>A ball&apos;s colour, said only as %1 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>žlutá</translation>
    </message>
    <message>
        <source>green</source>
        <extracomment>A ball&apos;s colour, said only as %1 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>zelená</translation>
    </message>
    <message>
        <source>cyan</source>
        <extracomment>A ball&apos;s colour, said only as %1 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>tyrkysová</translation>
    </message>
    <message>
        <source>dark blue</source>
        <extracomment>A ball&apos;s colour, said only as %1 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>tmavě modrá</translation>
    </message>
    <message>
        <source>violet</source>
        <extracomment>A ball&apos;s colour, said only as %1 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>fialová</translation>
    </message>
    <message>
        <source>ring</source>
        <extracomment>The symbol printed on a ball, said as %2 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>s kroužkem</translation>
    </message>
    <message>
        <source>heart</source>
        <extracomment>The symbol printed on a ball, said as %2 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>se srdcem</translation>
    </message>
    <message>
        <source>star</source>
        <extracomment>The symbol printed on a ball, said as %2 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>s hvězdičkou</translation>
    </message>
    <message>
        <source>plus</source>
        <extracomment>The symbol printed on a ball, said as %2 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>s plusem</translation>
    </message>
    <message>
        <source>diamond</source>
        <extracomment>The symbol printed on a ball, said as %2 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>s kosočtvercem</translation>
    </message>
    <message>
        <source>moon</source>
        <extracomment>The symbol printed on a ball, said as %2 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>s měsícem</translation>
    </message>
    <message>
        <source>triangle</source>
        <extracomment>The symbol printed on a ball, said as %2 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>s trojúhelníkem</translation>
    </message>
    <message>
        <source>%1 ball, %2</source>
        <extracomment>A ball: %1 its colour, %2 the symbol printed on it (&quot;red ball, heart&quot;).</extracomment>
        <translation>%1 kulička %2</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <extracomment>A cell of the board: %1 its row, %2 its column, counted from 1 at the top left.</extracomment>
        <translation>řádek %1, sloupec %2</translation>
    </message>
    <message>
        <source>row %1, columns %2 to %3</source>
        <extracomment>Where a line of balls was: %1 its row, %2 and %3 its first and last column.</extracomment>
        <translation>řádek %1, sloupce %2 až %3</translation>
    </message>
    <message>
        <source>column %1, rows %2 to %3</source>
        <extracomment>Where a line of balls was: %1 its column, %2 and %3 its first and last row.</extracomment>
        <translation>sloupec %1, řádky %2 až %3</translation>
    </message>
    <message>
        <source>row %1, column %2 to row %3, column %4</source>
        <extracomment>Where a diagonal line of balls was: from row %1, column %2 to row %3, column %4.</extracomment>
        <translation>od řádku %1, sloupce %2 do řádku %3, sloupce %4</translation>
    </message>
    <message numerus="yes">
        <source>Line of %n taken off, %1, made by a new ball</source>
        <extracomment>A line of %n balls, made by one of the new balls, left the board; %1 is where it was (&quot;row 1, columns 1 to 5&quot;).</extracomment>
        <translation>
            <numerusform>Zmizela řada: %n kulička, %1, sestavila ji nová kulička</numerusform>
            <numerusform>Zmizela řada: %n kuličky, %1, sestavila ji nová kulička</numerusform>
            <numerusform>Zmizela řada: %n kuliček, %1, sestavila ji nová kulička</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Line of %n taken off, %1</source>
        <extracomment>A line of %n balls left the board; %1 is where it was (&quot;row 1, columns 1 to 5&quot;).</extracomment>
        <translation>
            <numerusform>Zmizela řada: %n kulička, %1</numerusform>
            <numerusform>Zmizela řada: %n kuličky, %1</numerusform>
            <numerusform>Zmizela řada: %n kuliček, %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, made a line and left</source>
        <extracomment>A new ball that made a line at once and left with it: %1 the ball, %2 its cell.</extracomment>
        <translation>%1, %2, sestavila řadu a zmizela</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A new ball: %1 the ball (&quot;red ball, heart&quot;), %2 its cell.
----------
A cell as the player reaches it: %1 what is on it (&quot;empty&quot;, &quot;red ball, heart&quot;), %2 where it is.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n points. Score %1</source>
        <extracomment>%n points were won by the move; %1 is the score now.</extracomment>
        <translation>
            <numerusform>%n bod. Skóre %1</numerusform>
            <numerusform>%n body. Skóre %1</numerusform>
            <numerusform>%n bodů. Skóre %1</numerusform>
        </translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A cell without a ball.</extracomment>
        <translation>prázdné</translation>
    </message>
    <message>
        <source>%1, picked</source>
        <extracomment>The ball the player has picked: %1 the ball (&quot;red ball, heart&quot;).</extracomment>
        <translation>%1, vybraná</translation>
    </message>
    <message>
        <source>New record %1</source>
        <extracomment>The score beat the record: %1 is the new record.</extracomment>
        <translation>Nový rekord: %1</translation>
    </message>
    <message>
        <source>No way to %1.</source>
        <extracomment>The picked ball has no free way to the cell %1 (&quot;row 1, column 2&quot;).</extracomment>
        <translation>Tam nevede žádná cesta: %1.</translation>
    </message>
    <message>
        <source>Ball picked, %1</source>
        <extracomment>The player picked a ball: %1 the ball (&quot;red ball, heart&quot;).</extracomment>
        <translation>Vybrána %1</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>Joins the parts of what a turn brought into one sentence: %1 the parts, each already translated and joined by the separator of sentences below.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>. </source>
        <translation>. </translation>
    </message>
    <message numerus="yes">
        <source>New balls: %1</source>
        <extracomment>%n new balls came onto the board; %1 lists them, each &quot;red ball, heart, row 1, column 2&quot;.</extracomment>
        <translation>
            <numerusform>Nová kulička: %1</numerusform>
            <numerusform>Nové kuličky: %1</numerusform>
            <numerusform>Nové kuličky: %1</numerusform>
        </translation>
    </message>
</context>
</TS>
