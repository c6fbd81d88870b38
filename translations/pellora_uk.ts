<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>Buttons</name>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>File not found.</source>
        <translation>Файл не знайдено.</translation>
    </message>
    <message>
        <source>Invalid filename.</source>
        <translation>Некоректна назва файла.</translation>
    </message>
    <message>
        <source>Too many open files.</source>
        <translation>Забагато відкритих файлів.</translation>
    </message>
    <message>
        <source>File access denied.</source>
        <translation>Доступ до файла заборонено.</translation>
    </message>
    <message>
        <source>Read beyond end of file.</source>
        <translation>Спроба читання за кінцем файла.</translation>
    </message>
    <message>
        <source>Disk full.</source>
        <translation>Диск заповнено.</translation>
    </message>
    <message>
        <source>Invalid numeric input.</source>
        <translation>Некоректне числове значення.</translation>
    </message>
    <message>
        <source>I/O error %1.</source>
        <extracomment>%1 is a number that names the cause.</extracomment>
        <translation>Помилка введення-виведення %1.</translation>
    </message>
    <message>
        <source>Cannot open file %1.</source>
        <extracomment>%1 is the picture file&apos;s path as the game spells it (&quot;ImagesLOgo.bmp&quot;); keep it as it is.</extracomment>
        <translation>Не вдалося відкрити файл %1.</translation>
    </message>
    <message>
        <source>Bitmap image is not valid.</source>
        <translation>Некоректне растрове зображення.</translation>
    </message>
    <message>
        <source>Stream read error.</source>
        <translation>Помилка читання потоку.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value.</source>
        <extracomment>%1 is the record file&apos;s line as it was read, shown between the quotes.</extracomment>
        <translation>«%1» не є коректним цілим числом.</translation>
    </message>
    <message>
        <source>Unknown failure.</source>
        <translation>Невідома помилка.</translation>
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
        <translation>Гру Pellora створила
команда Marrowlight
2 червня 2000 року.
Її написано в середовищі
розробки на C++; малюнки
створено в програмі
3D-моделювання
та в графічному редакторі.
Нові проєкти вже в роботі.
Грайте в Pellora
й перемагайте!
Щасти!</translation>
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
        <translation>     На початку гри на полі з’являються п’ять кульок.
Якщо після ходу лінія не склалася, на полі
з’являються ще три кульки випадкового кольору
у випадкових клітинках. Мета гри — вишиковувати
лінії з п’яти або більше кульок одного кольору:
по горизонталі, по вертикалі чи по діагоналі.
     Складена лінія зникає, а ви отримуєте очки.
Якщо за один хід зникають дві лінії або більше,
очки за них потроюються. Очки за одну лінію:
               5 кульок — 10 очок;
               6 кульок — 12 очок;
               7 кульок — 18 очок;
               8 кульок — 28 очок;
               9 кульок — 42 очки.
     Коли поле заповниться, гра закінчується.
Якщо ваш рахунок більший за рекорд, він стає
новим рекордом. Спробуйте встановити найвищий
рекорд! Грайте, отримуйте задоволення
й перемагайте!
                                   Щасти!</translation>
    </message>
    <message>
        <source>Help / About authors</source>
        <translation>Довідка / Про авторів</translation>
    </message>
    <message>
        <source>About authors:</source>
        <translation>Про авторів:</translation>
    </message>
    <message>
        <source>Help for the game:</source>
        <translation>Довідка з гри:</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Record: </source>
        <translation>Рекорд: </translation>
    </message>
    <message>
        <source>Record: 0</source>
        <translation>Рекорд: 0</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Ігрове поле</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Почати знову</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Рахунок</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Рекорд</translation>
    </message>
    <message>
        <source>Pick a ball</source>
        <translation>Виберіть кульку</translation>
    </message>
    <message>
        <source>Ball moving</source>
        <translation>Кулька рухається</translation>
    </message>
    <message>
        <source>Ball picked</source>
        <translation>Кульку вибрано</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>click to continue</source>
        <translation>клацніть, щоб продовжити</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Як грати</translation>
    </message>
    <message>
        <source>Click a ball</source>
        <translation>Виберіть кульку</translation>
    </message>
    <message>
        <source>Click where it goes</source>
        <translation>Вкажіть клітинку</translation>
    </message>
    <message>
        <source>Five in a row: score!</source>
        <translation>П’ять у ряд — очки!</translation>
    </message>
    <message>
        <source>No line? 3 new balls</source>
        <translation>Нема лінії? +3 кульки</translation>
    </message>
    <message>
        <source>click to play</source>
        <translation>клацніть, щоб грати</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Кінець гри</translation>
    </message>
    <message>
        <source>click for a new game</source>
        <translation>клацніть, щоб почати нову гру</translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <source>Do you really want to restart game?</source>
        <translation>Ви справді хочете почати гру знову?</translation>
    </message>
    <message>
        <source>Do you really want to quit?</source>
        <translation>Ви справді хочете вийти?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Так</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ні</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Підтвердження</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>Game over, score %1</source>
        <translation>Кінець гри, рахунок %1</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Рахунок %1</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>The separator between the new balls of a list (see &quot;New balls: %1&quot;).</extracomment>
        <translation>; </translation>
    </message>
    <message>
        <source>Row %1: %2.</source>
        <extracomment>A whole row read out: %1 its number, %2 its cells from left to right, joined by &quot;; &quot;.</extracomment>
        <translation>Рядок %1: %2.</translation>
    </message>
    <message>
        <source>%1, column %2</source>
        <extracomment>In a row read out: %1 a ball (&quot;red ball, heart&quot;), %2 its column.</extracomment>
        <translation>%1, стовпчик %2</translation>
    </message>
    <message>
        <source>empty, column %1</source>
        <extracomment>In a row read out: one empty cell in column %1.</extracomment>
        <translation>порожньо, стовпчик %1</translation>
    </message>
    <message>
        <source>empty to column %1</source>
        <extracomment>In a row read out: empty cells from the one after the last part up to column %1.</extracomment>
        <translation>порожньо до стовпчика %1</translation>
    </message>
    <message>
        <source>Column %1: %2.</source>
        <extracomment>A whole column read out: %1 its number, %2 its cells from top to bottom, joined by &quot;; &quot;.</extracomment>
        <translation>Стовпчик %1: %2.</translation>
    </message>
    <message>
        <source>%1, row %2</source>
        <extracomment>In a column read out: %1 a ball (&quot;red ball, heart&quot;), %2 its row.</extracomment>
        <translation>%1, рядок %2</translation>
    </message>
    <message>
        <source>empty, row %1</source>
        <extracomment>In a column read out: one empty cell in row %1.</extracomment>
        <translation>порожньо, рядок %1</translation>
    </message>
    <message>
        <source>empty to row %1</source>
        <extracomment>In a column read out: empty cells from the one after the last part up to row %1.</extracomment>
        <translation>порожньо до рядка %1</translation>
    </message>
    <message>
        <source>blue</source>
        <extracomment>A ball&apos;s colour, said only as %1 of &quot;%1 ball, %2&quot;; inflect it for the word &quot;ball&quot;.</extracomment>
        <translation>синя</translation>
    </message>
    <message>
        <source>red</source>
        <extracomment>A ball&apos;s colour, said only as %1 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>червона</translation>
    </message>
    <message>
        <source>yellow</source>
        <extracomment>A ball&apos;s colour, said only as %1 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>жовта</translation>
    </message>
    <message>
        <source>green</source>
        <extracomment>A ball&apos;s colour, said only as %1 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>зелена</translation>
    </message>
    <message>
        <source>cyan</source>
        <extracomment>A ball&apos;s colour, said only as %1 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>бірюзова</translation>
    </message>
    <message>
        <source>dark blue</source>
        <extracomment>A ball&apos;s colour, said only as %1 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>темно-синя</translation>
    </message>
    <message>
        <source>violet</source>
        <extracomment>A ball&apos;s colour, said only as %1 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>фіолетова</translation>
    </message>
    <message>
        <source>ring</source>
        <extracomment>The symbol printed on a ball, said as %2 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>кільце</translation>
    </message>
    <message>
        <source>heart</source>
        <extracomment>The symbol printed on a ball, said as %2 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>серце</translation>
    </message>
    <message>
        <source>star</source>
        <extracomment>The symbol printed on a ball, said as %2 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>зірка</translation>
    </message>
    <message>
        <source>plus</source>
        <extracomment>The symbol printed on a ball, said as %2 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>плюс</translation>
    </message>
    <message>
        <source>diamond</source>
        <extracomment>The symbol printed on a ball, said as %2 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>ромб</translation>
    </message>
    <message>
        <source>moon</source>
        <extracomment>The symbol printed on a ball, said as %2 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>місяць</translation>
    </message>
    <message>
        <source>triangle</source>
        <extracomment>The symbol printed on a ball, said as %2 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>трикутник</translation>
    </message>
    <message>
        <source>%1 ball, %2</source>
        <extracomment>A ball: %1 its colour, %2 the symbol printed on it (&quot;red ball, heart&quot;).</extracomment>
        <translation>%1 кулька, %2</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <extracomment>A cell of the board: %1 its row, %2 its column, counted from 1 at the top left.</extracomment>
        <translation>рядок %1, стовпчик %2</translation>
    </message>
    <message>
        <source>row %1, columns %2 to %3</source>
        <extracomment>Where a line of balls was: %1 its row, %2 and %3 its first and last column.</extracomment>
        <translation>рядок %1, стовпчики з %2 по %3</translation>
    </message>
    <message>
        <source>column %1, rows %2 to %3</source>
        <extracomment>Where a line of balls was: %1 its column, %2 and %3 its first and last row.</extracomment>
        <translation>стовпчик %1, рядки з %2 по %3</translation>
    </message>
    <message>
        <source>row %1, column %2 to row %3, column %4</source>
        <extracomment>Where a diagonal line of balls was: from row %1, column %2 to row %3, column %4.</extracomment>
        <translation>від рядка %1, стовпчика %2 до рядка %3, стовпчика %4</translation>
    </message>
    <message numerus="yes">
        <source>Line of %n taken off, %1, made by a new ball</source>
        <extracomment>A line of %n balls, made by one of the new balls, left the board; %1 is where it was (&quot;row 1, columns 1 to 5&quot;).</extracomment>
        <translation>
            <numerusform>Лінію з %n кульки, яку склала нова кулька, прибрано: %1</numerusform>
            <numerusform>Лінію з %n кульок, яку склала нова кулька, прибрано: %1</numerusform>
            <numerusform>Лінію з %n кульок, яку склала нова кулька, прибрано: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Line of %n taken off, %1</source>
        <extracomment>A line of %n balls left the board; %1 is where it was (&quot;row 1, columns 1 to 5&quot;).</extracomment>
        <translation>
            <numerusform>Лінію з %n кульки прибрано: %1</numerusform>
            <numerusform>Лінію з %n кульок прибрано: %1</numerusform>
            <numerusform>Лінію з %n кульок прибрано: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, made a line and left</source>
        <extracomment>A new ball that made a line at once and left with it: %1 the ball, %2 its cell.</extracomment>
        <translation>%1, %2, склала лінію й зникла з поля</translation>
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
            <numerusform>%n очко. Рахунок %1</numerusform>
            <numerusform>%n очки. Рахунок %1</numerusform>
            <numerusform>%n очок. Рахунок %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>New balls: %1</source>
        <extracomment>%n new balls came onto the board; %1 lists them, each &quot;red ball, heart, row 1, column 2&quot;.</extracomment>
        <translation>
            <numerusform>Нова кулька: %1</numerusform>
            <numerusform>Нові кульки: %1</numerusform>
            <numerusform>Нові кульки: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A cell without a ball.</extracomment>
        <translation>порожньо</translation>
    </message>
    <message>
        <source>%1, picked</source>
        <extracomment>The ball the player has picked: %1 the ball (&quot;red ball, heart&quot;).</extracomment>
        <translation>%1, вибрана</translation>
    </message>
    <message>
        <source>New record %1</source>
        <extracomment>The score beat the record: %1 is the new record.</extracomment>
        <translation>Новий рекорд %1</translation>
    </message>
    <message>
        <source>No way to %1.</source>
        <extracomment>The picked ball has no free way to the cell %1 (&quot;row 1, column 2&quot;).</extracomment>
        <translation>Туди немає шляху: %1.</translation>
    </message>
    <message>
        <source>Ball picked, %1</source>
        <extracomment>The player picked a ball: %1 the ball (&quot;red ball, heart&quot;).</extracomment>
        <translation>Вибрана %1</translation>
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
</context>
</TS>
