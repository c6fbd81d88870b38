<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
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
        <translation>Bestand niet gevonden.</translation>
    </message>
    <message>
        <source>Invalid filename.</source>
        <translation>Ongeldige bestandsnaam.</translation>
    </message>
    <message>
        <source>Too many open files.</source>
        <translation>Te veel geopende bestanden.</translation>
    </message>
    <message>
        <source>File access denied.</source>
        <translation>Toegang tot bestand geweigerd.</translation>
    </message>
    <message>
        <source>Read beyond end of file.</source>
        <translation>Poging tot lezen voorbij het einde van het bestand.</translation>
    </message>
    <message>
        <source>Disk full.</source>
        <translation>De schijf is vol.</translation>
    </message>
    <message>
        <source>Invalid numeric input.</source>
        <translation>Ongeldige numerieke invoer.</translation>
    </message>
    <message>
        <source>I/O error %1.</source>
        <extracomment>%1 is a number that names the cause.</extracomment>
        <translation>In-/uitvoerfout %1.</translation>
    </message>
    <message>
        <source>Cannot open file %1.</source>
        <extracomment>%1 is the picture file&apos;s path as the game spells it (&quot;ImagesLOgo.bmp&quot;); keep it as it is.</extracomment>
        <translation>Kan bestand %1 niet openen.</translation>
    </message>
    <message>
        <source>Bitmap image is not valid.</source>
        <translation>De bitmapafbeelding is ongeldig.</translation>
    </message>
    <message>
        <source>Stream read error.</source>
        <translation>Fout bij het lezen van de gegevensstroom.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value.</source>
        <extracomment>%1 is the record file&apos;s line as it was read, shown between the quotes.</extracomment>
        <translation>‘%1’ is geen geldig geheel getal.</translation>
    </message>
    <message>
        <source>Unknown failure.</source>
        <translation>Onbekende fout.</translation>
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
        <translation>Pellora is op 2 juni 2000
gemaakt door het team
Marrowlight.
Geschreven in een C++-
ontwikkelomgeving; de
afbeeldingen zijn gemaakt
met 3D-modelleersoftware
en een tekenprogramma.
Meer projecten volgen.
Speel Pellora en win!
Veel succes!</translation>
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
        <translation>     Aan het begin van het spel liggen er vijf ballen
op het bord. Na elke zet die geen lijn oplevert,
verschijnen er drie ballen in willekeurige kleuren op
willekeurige plaatsen. Het doel van het spel is om
lijnen van vijf of meer ballen van dezelfde kleur te
vormen: horizontaal, verticaal of diagonaal.
     Een gevormde lijn verdwijnt van het bord en uw
score stijgt. Haalt u met één zet twee lijnen tegelijk
weg, dan tellen de punten van beide lijnen drie keer.
Punten per lijn:
               5 ballen – 10 punten
               6 ballen – 12 punten
               7 ballen – 18 punten
               8 ballen – 28 punten
               9 ballen – 42 punten
     Is het bord vol, dan is het spel voorbij. Is uw
score dan hoger dan de topscore, dan wordt hij de
nieuwe topscore. Hoe hoog komt u?
Speel, geniet en win!
                                   Veel succes!</translation>
    </message>
    <message>
        <source>Help / About authors</source>
        <translation>Hulp / Over de makers</translation>
    </message>
    <message>
        <source>About authors:</source>
        <translation>De makers:</translation>
    </message>
    <message>
        <source>Help for the game:</source>
        <translation>Speluitleg:</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Record: </source>
        <translation>Top: </translation>
    </message>
    <message>
        <source>Record: 0</source>
        <translation>Top: 0</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Speelbord</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Opnieuw beginnen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hulp</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punten</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Topscore</translation>
    </message>
    <message>
        <source>Pick a ball</source>
        <translation>Kies een bal</translation>
    </message>
    <message>
        <source>Ball moving</source>
        <translation>Bal onderweg</translation>
    </message>
    <message>
        <source>Ball picked</source>
        <translation>Bal gekozen</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>click to continue</source>
        <translation>klik om verder te gaan</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Zo werkt het</translation>
    </message>
    <message>
        <source>Click a ball</source>
        <translation>Klik op een bal</translation>
    </message>
    <message>
        <source>Click where it goes</source>
        <translation>Klik op het doel</translation>
    </message>
    <message>
        <source>Five in a row: score!</source>
        <translation>5 op een rij: punten!</translation>
    </message>
    <message>
        <source>No line? 3 new balls</source>
        <translation>Geen lijn? +3 ballen</translation>
    </message>
    <message>
        <source>click to play</source>
        <translation>klik om te spelen</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Einde spel</translation>
    </message>
    <message>
        <source>click for a new game</source>
        <translation>klik voor een nieuw spel</translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <source>Do you really want to restart game?</source>
        <translation>Wilt u echt opnieuw beginnen?</translation>
    </message>
    <message>
        <source>Do you really want to quit?</source>
        <translation>Wilt u het spel echt afsluiten?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nee</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bevestigen</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>Game over, score %1</source>
        <translation>Einde spel, score %1</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Eindscore %1</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>The separator between the new balls of a list (see &quot;New balls: %1&quot;).</extracomment>
        <translation>; </translation>
    </message>
    <message>
        <source>Row %1: %2.</source>
        <extracomment>A whole row read out: %1 its number, %2 its cells from left to right, joined by &quot;; &quot;.</extracomment>
        <translation>Rij %1: %2.</translation>
    </message>
    <message>
        <source>%1, column %2</source>
        <extracomment>In a row read out: %1 a ball (&quot;red ball, heart&quot;), %2 its column.</extracomment>
        <translation>%1, kolom %2</translation>
    </message>
    <message>
        <source>empty, column %1</source>
        <extracomment>In a row read out: one empty cell in column %1.</extracomment>
        <translation>leeg, kolom %1</translation>
    </message>
    <message>
        <source>empty to column %1</source>
        <extracomment>In a row read out: empty cells from the one after the last part up to column %1.</extracomment>
        <translation>leeg tot en met kolom %1</translation>
    </message>
    <message>
        <source>Column %1: %2.</source>
        <extracomment>A whole column read out: %1 its number, %2 its cells from top to bottom, joined by &quot;; &quot;.</extracomment>
        <translation>Kolom %1: %2.</translation>
    </message>
    <message>
        <source>%1, row %2</source>
        <extracomment>In a column read out: %1 a ball (&quot;red ball, heart&quot;), %2 its row.</extracomment>
        <translation>%1, rij %2</translation>
    </message>
    <message>
        <source>empty, row %1</source>
        <extracomment>In a column read out: one empty cell in row %1.</extracomment>
        <translation>leeg, rij %1</translation>
    </message>
    <message>
        <source>empty to row %1</source>
        <extracomment>In a column read out: empty cells from the one after the last part up to row %1.</extracomment>
        <translation>leeg tot en met rij %1</translation>
    </message>
    <message>
        <source>blue</source>
        <extracomment>A ball&apos;s colour, said only as %1 of &quot;%1 ball, %2&quot;; inflect it for the word &quot;ball&quot;.</extracomment>
        <translation>blauwe</translation>
    </message>
    <message>
        <source>red</source>
        <extracomment>A ball&apos;s colour, said only as %1 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>rode</translation>
    </message>
    <message>
        <source>yellow</source>
        <extracomment>A ball&apos;s colour, said only as %1 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>gele</translation>
    </message>
    <message>
        <source>green</source>
        <extracomment>A ball&apos;s colour, said only as %1 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>groene</translation>
    </message>
    <message>
        <source>cyan</source>
        <extracomment>A ball&apos;s colour, said only as %1 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>turquoise</translation>
    </message>
    <message>
        <source>dark blue</source>
        <extracomment>A ball&apos;s colour, said only as %1 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>donkerblauwe</translation>
    </message>
    <message>
        <source>violet</source>
        <extracomment>A ball&apos;s colour, said only as %1 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>paarse</translation>
    </message>
    <message>
        <source>ring</source>
        <extracomment>The symbol printed on a ball, said as %2 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>ring</translation>
    </message>
    <message>
        <source>heart</source>
        <extracomment>The symbol printed on a ball, said as %2 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>hart</translation>
    </message>
    <message>
        <source>star</source>
        <extracomment>The symbol printed on a ball, said as %2 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>ster</translation>
    </message>
    <message>
        <source>plus</source>
        <extracomment>The symbol printed on a ball, said as %2 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>plusteken</translation>
    </message>
    <message>
        <source>diamond</source>
        <extracomment>The symbol printed on a ball, said as %2 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>ruit</translation>
    </message>
    <message>
        <source>moon</source>
        <extracomment>The symbol printed on a ball, said as %2 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>maan</translation>
    </message>
    <message>
        <source>triangle</source>
        <extracomment>The symbol printed on a ball, said as %2 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>driehoek</translation>
    </message>
    <message>
        <source>%1 ball, %2</source>
        <extracomment>A ball: %1 its colour, %2 the symbol printed on it (&quot;red ball, heart&quot;).</extracomment>
        <translation>%1 bal met %2</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <extracomment>A cell of the board: %1 its row, %2 its column, counted from 1 at the top left.</extracomment>
        <translation>rij %1, kolom %2</translation>
    </message>
    <message>
        <source>row %1, columns %2 to %3</source>
        <extracomment>Where a line of balls was: %1 its row, %2 and %3 its first and last column.</extracomment>
        <translation>rij %1, kolom %2 tot en met %3</translation>
    </message>
    <message>
        <source>column %1, rows %2 to %3</source>
        <extracomment>Where a line of balls was: %1 its column, %2 and %3 its first and last row.</extracomment>
        <translation>kolom %1, rij %2 tot en met %3</translation>
    </message>
    <message>
        <source>row %1, column %2 to row %3, column %4</source>
        <extracomment>Where a diagonal line of balls was: from row %1, column %2 to row %3, column %4.</extracomment>
        <translation>van rij %1, kolom %2 tot en met rij %3, kolom %4</translation>
    </message>
    <message numerus="yes">
        <source>Line of %n taken off, %1, made by a new ball</source>
        <extracomment>A line of %n balls, made by one of the new balls, left the board; %1 is where it was (&quot;row 1, columns 1 to 5&quot;).</extracomment>
        <translation>
            <numerusform>Lijn van %n bal verdwenen, %1, gevormd door een nieuwe bal</numerusform>
            <numerusform>Lijn van %n ballen verdwenen, %1, gevormd door een nieuwe bal</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Line of %n taken off, %1</source>
        <extracomment>A line of %n balls left the board; %1 is where it was (&quot;row 1, columns 1 to 5&quot;).</extracomment>
        <translation>
            <numerusform>Lijn van %n bal verdwenen, %1</numerusform>
            <numerusform>Lijn van %n ballen verdwenen, %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, made a line and left</source>
        <extracomment>A new ball that made a line at once and left with it: %1 the ball, %2 its cell.</extracomment>
        <translation>%1, %2, vormde een lijn en verdween</translation>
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
            <numerusform>%n punt. Score %1</numerusform>
            <numerusform>%n punten. Score %1</numerusform>
        </translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A cell without a ball.</extracomment>
        <translation>leeg</translation>
    </message>
    <message>
        <source>%1, picked</source>
        <extracomment>The ball the player has picked: %1 the ball (&quot;red ball, heart&quot;).</extracomment>
        <translation>%1, gekozen</translation>
    </message>
    <message>
        <source>New record %1</source>
        <extracomment>The score beat the record: %1 is the new record.</extracomment>
        <translation>Nieuwe topscore: %1</translation>
    </message>
    <message>
        <source>No way to %1.</source>
        <extracomment>The picked ball has no free way to the cell %1 (&quot;row 1, column 2&quot;).</extracomment>
        <translation>Geen vrije weg naar %1.</translation>
    </message>
    <message>
        <source>Ball picked, %1</source>
        <extracomment>The player picked a ball: %1 the ball (&quot;red ball, heart&quot;).</extracomment>
        <translation>Gekozen: %1</translation>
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
            <numerusform>Nieuwe bal: %1</numerusform>
            <numerusform>Nieuwe ballen: %1</numerusform>
        </translation>
    </message>
</context>
</TS>
