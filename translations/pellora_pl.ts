<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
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
        <translation>Nie znaleziono pliku.</translation>
    </message>
    <message>
        <source>Invalid filename.</source>
        <translation>Nieprawidłowa nazwa pliku.</translation>
    </message>
    <message>
        <source>Too many open files.</source>
        <translation>Zbyt wiele otwartych plików.</translation>
    </message>
    <message>
        <source>File access denied.</source>
        <translation>Odmowa dostępu do pliku.</translation>
    </message>
    <message>
        <source>Read beyond end of file.</source>
        <translation>Próba odczytu poza końcem pliku.</translation>
    </message>
    <message>
        <source>Disk full.</source>
        <translation>Dysk jest pełny.</translation>
    </message>
    <message>
        <source>Invalid numeric input.</source>
        <translation>Nieprawidłowa wartość liczbowa.</translation>
    </message>
    <message>
        <source>I/O error %1.</source>
        <extracomment>%1 is a number that names the cause.</extracomment>
        <translation>Błąd wejścia/wyjścia %1.</translation>
    </message>
    <message>
        <source>Cannot open file %1.</source>
        <extracomment>%1 is the picture file&apos;s path as the game spells it (&quot;ImagesLOgo.bmp&quot;); keep it as it is.</extracomment>
        <translation>Nie można otworzyć pliku %1.</translation>
    </message>
    <message>
        <source>Bitmap image is not valid.</source>
        <translation>Obraz bitmapowy jest nieprawidłowy.</translation>
    </message>
    <message>
        <source>Stream read error.</source>
        <translation>Błąd odczytu strumienia danych.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value.</source>
        <extracomment>%1 is the record file&apos;s line as it was read, shown between the quotes.</extracomment>
        <translation>„%1” nie jest prawidłową liczbą całkowitą.</translation>
    </message>
    <message>
        <source>Unknown failure.</source>
        <translation>Nieznany błąd.</translation>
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
        <translation>Grę Pellora stworzył
zespół Marrowlight
2 czerwca 2000 roku.
Napisano ją w środowisku
programistycznym C++,
a grafikę wykonano
w programie do modelowania
3D i w edytorze grafiki.
Kolejne projekty w drodze.
Zagraj w Pellorę i wygraj!
Powodzenia!</translation>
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
        <translation>     Na początku gry na planszy leży pięć kulek. Po
każdym ruchu bez ułożonej linii pojawiają się trzy
nowe kulki w losowych kolorach i miejscach.
Celem gry jest układanie linii z pięciu lub więcej
kulek tego samego koloru – poziomych, pionowych
lub ukośnych.
     Ułożona linia znika z planszy, a twój wynik
rośnie. Jeśli jednym ruchem usuniesz dwie linie
naraz, dostaniesz za obie trzy razy więcej punktów.
Punkty za linię:
               5 kulek – 10 punktów
               6 kulek – 12 punktów
               7 kulek – 18 punktów
               8 kulek – 28 punktów
               9 kulek – 42 punkty
     Gdy plansza się zapełni, gra się kończy. Jeśli
twój wynik przebije rekord, zostanie zapisany jako
nowy rekord. Jak wysoko zajdziesz?
Graj, baw się dobrze i wygrywaj!
                                   Powodzenia!</translation>
    </message>
    <message>
        <source>Help / About authors</source>
        <translation>Pomoc / O autorach</translation>
    </message>
    <message>
        <source>About authors:</source>
        <translation>O autorach:</translation>
    </message>
    <message>
        <source>Help for the game:</source>
        <translation>Zasady gry:</translation>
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
        <translation>Plansza</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Rekord</translation>
    </message>
    <message>
        <source>Pick a ball</source>
        <translation>Wybierz kulkę</translation>
    </message>
    <message>
        <source>Ball moving</source>
        <translation>Kulka w ruchu</translation>
    </message>
    <message>
        <source>Ball picked</source>
        <translation>Kulka wybrana</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>click to continue</source>
        <translation>kliknij, aby kontynuować</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Jak grać</translation>
    </message>
    <message>
        <source>Click a ball</source>
        <translation>Kliknij kulkę</translation>
    </message>
    <message>
        <source>Click where it goes</source>
        <translation>Kliknij cel</translation>
    </message>
    <message>
        <source>Five in a row: score!</source>
        <translation>Pięć w linii: punkty!</translation>
    </message>
    <message>
        <source>No line? 3 new balls</source>
        <translation>Brak linii? +3 kulki</translation>
    </message>
    <message>
        <source>click to play</source>
        <translation>kliknij, aby grać</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Koniec gry</translation>
    </message>
    <message>
        <source>click for a new game</source>
        <translation>kliknij, aby zacząć nową grę</translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <source>Do you really want to restart game?</source>
        <translation>Czy na pewno chcesz zacząć grę od nowa?</translation>
    </message>
    <message>
        <source>Do you really want to quit?</source>
        <translation>Czy na pewno chcesz wyjść z gry?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potwierdzenie</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>Game over, score %1</source>
        <translation>Koniec gry, wynik %1</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Wynik %1</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>The separator between the new balls of a list (see &quot;New balls: %1&quot;).</extracomment>
        <translation>; </translation>
    </message>
    <message>
        <source>Row %1: %2.</source>
        <extracomment>A whole row read out: %1 its number, %2 its cells from left to right, joined by &quot;; &quot;.</extracomment>
        <translation>Wiersz %1: %2.</translation>
    </message>
    <message>
        <source>%1, column %2</source>
        <extracomment>In a row read out: %1 a ball (&quot;red ball, heart&quot;), %2 its column.</extracomment>
        <translation>%1, kolumna %2</translation>
    </message>
    <message>
        <source>empty, column %1</source>
        <extracomment>In a row read out: one empty cell in column %1.</extracomment>
        <translation>puste, kolumna %1</translation>
    </message>
    <message>
        <source>empty to column %1</source>
        <extracomment>In a row read out: empty cells from the one after the last part up to column %1.</extracomment>
        <translation>puste do kolumny %1</translation>
    </message>
    <message>
        <source>Column %1: %2.</source>
        <extracomment>A whole column read out: %1 its number, %2 its cells from top to bottom, joined by &quot;; &quot;.</extracomment>
        <translation>Kolumna %1: %2.</translation>
    </message>
    <message>
        <source>%1, row %2</source>
        <extracomment>In a column read out: %1 a ball (&quot;red ball, heart&quot;), %2 its row.</extracomment>
        <translation>%1, wiersz %2</translation>
    </message>
    <message>
        <source>empty, row %1</source>
        <extracomment>In a column read out: one empty cell in row %1.</extracomment>
        <translation>puste, wiersz %1</translation>
    </message>
    <message>
        <source>empty to row %1</source>
        <extracomment>In a column read out: empty cells from the one after the last part up to row %1.</extracomment>
        <translation>puste do wiersza %1</translation>
    </message>
    <message>
        <source>blue</source>
        <extracomment>A ball&apos;s colour, said only as %1 of &quot;%1 ball, %2&quot;; inflect it for the word &quot;ball&quot;.</extracomment>
        <translation>niebieska</translation>
    </message>
    <message>
        <source>red</source>
        <extracomment>A ball&apos;s colour, said only as %1 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>czerwona</translation>
    </message>
    <message>
        <source>yellow</source>
        <extracomment>A ball&apos;s colour, said only as %1 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>żółta</translation>
    </message>
    <message>
        <source>green</source>
        <extracomment>A ball&apos;s colour, said only as %1 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>zielona</translation>
    </message>
    <message>
        <source>cyan</source>
        <extracomment>A ball&apos;s colour, said only as %1 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>turkusowa</translation>
    </message>
    <message>
        <source>dark blue</source>
        <extracomment>A ball&apos;s colour, said only as %1 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>granatowa</translation>
    </message>
    <message>
        <source>violet</source>
        <extracomment>A ball&apos;s colour, said only as %1 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>fioletowa</translation>
    </message>
    <message>
        <source>ring</source>
        <extracomment>The symbol printed on a ball, said as %2 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>kółkiem</translation>
    </message>
    <message>
        <source>heart</source>
        <extracomment>The symbol printed on a ball, said as %2 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>sercem</translation>
    </message>
    <message>
        <source>star</source>
        <extracomment>The symbol printed on a ball, said as %2 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>gwiazdką</translation>
    </message>
    <message>
        <source>plus</source>
        <extracomment>The symbol printed on a ball, said as %2 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>plusem</translation>
    </message>
    <message>
        <source>diamond</source>
        <extracomment>The symbol printed on a ball, said as %2 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>rombem</translation>
    </message>
    <message>
        <source>moon</source>
        <extracomment>The symbol printed on a ball, said as %2 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>księżycem</translation>
    </message>
    <message>
        <source>triangle</source>
        <extracomment>The symbol printed on a ball, said as %2 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>trójkątem</translation>
    </message>
    <message>
        <source>%1 ball, %2</source>
        <extracomment>A ball: %1 its colour, %2 the symbol printed on it (&quot;red ball, heart&quot;).</extracomment>
        <translation>%1 kulka z %2</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <extracomment>A cell of the board: %1 its row, %2 its column, counted from 1 at the top left.</extracomment>
        <translation>wiersz %1, kolumna %2</translation>
    </message>
    <message>
        <source>row %1, columns %2 to %3</source>
        <extracomment>Where a line of balls was: %1 its row, %2 and %3 its first and last column.</extracomment>
        <translation>wiersz %1, kolumny od %2 do %3</translation>
    </message>
    <message>
        <source>column %1, rows %2 to %3</source>
        <extracomment>Where a line of balls was: %1 its column, %2 and %3 its first and last row.</extracomment>
        <translation>kolumna %1, wiersze od %2 do %3</translation>
    </message>
    <message>
        <source>row %1, column %2 to row %3, column %4</source>
        <extracomment>Where a diagonal line of balls was: from row %1, column %2 to row %3, column %4.</extracomment>
        <translation>od wiersza %1, kolumny %2 do wiersza %3, kolumny %4</translation>
    </message>
    <message numerus="yes">
        <source>Line of %n taken off, %1, made by a new ball</source>
        <extracomment>A line of %n balls, made by one of the new balls, left the board; %1 is where it was (&quot;row 1, columns 1 to 5&quot;).</extracomment>
        <translation>
            <numerusform>Zniknęła linia: %n kulka, %1, ułożona przez nową kulkę</numerusform>
            <numerusform>Zniknęła linia: %n kulki, %1, ułożona przez nową kulkę</numerusform>
            <numerusform>Zniknęła linia: %n kulek, %1, ułożona przez nową kulkę</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Line of %n taken off, %1</source>
        <extracomment>A line of %n balls left the board; %1 is where it was (&quot;row 1, columns 1 to 5&quot;).</extracomment>
        <translation>
            <numerusform>Zniknęła linia: %n kulka, %1</numerusform>
            <numerusform>Zniknęła linia: %n kulki, %1</numerusform>
            <numerusform>Zniknęła linia: %n kulek, %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, made a line and left</source>
        <extracomment>A new ball that made a line at once and left with it: %1 the ball, %2 its cell.</extracomment>
        <translation>%1, %2, ułożyła linię i zniknęła</translation>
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
            <numerusform>%n punkt. Wynik %1</numerusform>
            <numerusform>%n punkty. Wynik %1</numerusform>
            <numerusform>%n punktów. Wynik %1</numerusform>
        </translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A cell without a ball.</extracomment>
        <translation>puste</translation>
    </message>
    <message>
        <source>%1, picked</source>
        <extracomment>The ball the player has picked: %1 the ball (&quot;red ball, heart&quot;).</extracomment>
        <translation>%1, wybrana</translation>
    </message>
    <message>
        <source>New record %1</source>
        <extracomment>The score beat the record: %1 is the new record.</extracomment>
        <translation>Nowy rekord: %1</translation>
    </message>
    <message>
        <source>No way to %1.</source>
        <extracomment>The picked ball has no free way to the cell %1 (&quot;row 1, column 2&quot;).</extracomment>
        <translation>Nie ma tam drogi: %1.</translation>
    </message>
    <message>
        <source>Ball picked, %1</source>
        <extracomment>The player picked a ball: %1 the ball (&quot;red ball, heart&quot;).</extracomment>
        <translation>Wybrana: %1</translation>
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
            <numerusform>Nowa kulka: %1</numerusform>
            <numerusform>Nowe kulki: %1</numerusform>
            <numerusform>Nowe kulki: %1</numerusform>
        </translation>
    </message>
</context>
</TS>
