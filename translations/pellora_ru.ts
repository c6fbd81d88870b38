<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Buttons</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>File not found.</source>
        <translation>Файл не найден.</translation>
    </message>
    <message>
        <source>Invalid filename.</source>
        <translation>Недопустимое имя файла.</translation>
    </message>
    <message>
        <source>Too many open files.</source>
        <translation>Слишком много открытых файлов.</translation>
    </message>
    <message>
        <source>File access denied.</source>
        <translation>Доступ к файлу запрещён.</translation>
    </message>
    <message>
        <source>Read beyond end of file.</source>
        <translation>Попытка чтения за концом файла.</translation>
    </message>
    <message>
        <source>Disk full.</source>
        <translation>Диск заполнен.</translation>
    </message>
    <message>
        <source>Invalid numeric input.</source>
        <translation>Недопустимое числовое значение.</translation>
    </message>
    <message>
        <source>I/O error %1.</source>
        <extracomment>%1 is a number that names the cause.</extracomment>
        <translation>Ошибка ввода-вывода %1.</translation>
    </message>
    <message>
        <source>Cannot open file %1.</source>
        <extracomment>%1 is the picture file&apos;s path as the game spells it (&quot;ImagesLOgo.bmp&quot;); keep it as it is.</extracomment>
        <translation>Не удаётся открыть файл %1.</translation>
    </message>
    <message>
        <source>Bitmap image is not valid.</source>
        <translation>Недопустимое растровое изображение.</translation>
    </message>
    <message>
        <source>Stream read error.</source>
        <translation>Ошибка чтения потока.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value.</source>
        <extracomment>%1 is the record file&apos;s line as it was read, shown between the quotes.</extracomment>
        <translation>«%1» не является допустимым целым числом.</translation>
    </message>
    <message>
        <source>Unknown failure.</source>
        <translation>Неизвестная ошибка.</translation>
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
        <translation>Игра Pellora создана
командой Marrowlight
2 июня 2000 года.
Она написана в среде
разработки на C++, картинки
нарисованы в программе
3D-моделирования
и в графическом редакторе.
Готовятся новые проекты.
Играйте в Pellora
и побеждайте!
Удачи!</translation>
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
        <translation>     В начале игры на поле появляются пять шаров.
Если ход не принёс линии, появляются ещё три
шара случайного цвета в случайных клетках.
Цель игры — выстраивать линии из пяти или
более шаров одного цвета: по горизонтали,
по вертикали или по диагонали.
     Собранная линия исчезает и приносит очки.
Если за один ход исчезают две линии или больше,
очки за них утраиваются. Очки за одну линию:
               5 шаров — 10 очков;
               6 шаров — 12 очков;
               7 шаров — 18 очков;
               8 шаров — 28 очков;
               9 шаров — 42 очка.
     Когда поле заполнится, игра заканчивается.
Если ваш счёт выше рекорда, он станет новым
рекордом. Побейте свой рекорд! Играйте,
получайте удовольствие и побеждайте!
                                   Удачи!</translation>
    </message>
    <message>
        <source>Help / About authors</source>
        <translation>Справка / Об авторах</translation>
    </message>
    <message>
        <source>About authors:</source>
        <translation>Об авторах:</translation>
    </message>
    <message>
        <source>Help for the game:</source>
        <translation>Справка по игре:</translation>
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
        <translation>Игровое поле</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Начать заново</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Счёт</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Рекорд</translation>
    </message>
    <message>
        <source>Pick a ball</source>
        <translation>Выберите шар</translation>
    </message>
    <message>
        <source>Ball moving</source>
        <translation>Шар движется</translation>
    </message>
    <message>
        <source>Ball picked</source>
        <translation>Шар выбран</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>click to continue</source>
        <translation>щёлкните, чтобы продолжить</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Как играть</translation>
    </message>
    <message>
        <source>Click a ball</source>
        <translation>Выберите шар</translation>
    </message>
    <message>
        <source>Click where it goes</source>
        <translation>Укажите клетку</translation>
    </message>
    <message>
        <source>Five in a row: score!</source>
        <translation>Пять в ряд — очки!</translation>
    </message>
    <message>
        <source>No line? 3 new balls</source>
        <translation>Нет линии? +3 шара</translation>
    </message>
    <message>
        <source>click to play</source>
        <translation>щёлкните, чтобы играть</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Конец игры</translation>
    </message>
    <message>
        <source>click for a new game</source>
        <translation>щёлкните, чтобы начать новую игру</translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <source>Do you really want to restart game?</source>
        <translation>Вы действительно хотите начать игру заново?</translation>
    </message>
    <message>
        <source>Do you really want to quit?</source>
        <translation>Вы действительно хотите выйти?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Нет</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтверждение</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>Game over, score %1</source>
        <translation>Конец игры, счёт %1</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Счёт %1</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>The separator between the new balls of a list (see &quot;New balls: %1&quot;).</extracomment>
        <translation>; </translation>
    </message>
    <message>
        <source>Row %1: %2.</source>
        <extracomment>A whole row read out: %1 its number, %2 its cells from left to right, joined by &quot;; &quot;.</extracomment>
        <translation>Строка %1: %2.</translation>
    </message>
    <message>
        <source>%1, column %2</source>
        <extracomment>In a row read out: %1 a ball (&quot;red ball, heart&quot;), %2 its column.</extracomment>
        <translation>%1, столбец %2</translation>
    </message>
    <message>
        <source>empty, column %1</source>
        <extracomment>In a row read out: one empty cell in column %1.</extracomment>
        <translation>пусто, столбец %1</translation>
    </message>
    <message>
        <source>empty to column %1</source>
        <extracomment>In a row read out: empty cells from the one after the last part up to column %1.</extracomment>
        <translation>пусто до столбца %1</translation>
    </message>
    <message>
        <source>Column %1: %2.</source>
        <extracomment>A whole column read out: %1 its number, %2 its cells from top to bottom, joined by &quot;; &quot;.</extracomment>
        <translation>Столбец %1: %2.</translation>
    </message>
    <message>
        <source>%1, row %2</source>
        <extracomment>In a column read out: %1 a ball (&quot;red ball, heart&quot;), %2 its row.</extracomment>
        <translation>%1, строка %2</translation>
    </message>
    <message>
        <source>empty, row %1</source>
        <extracomment>In a column read out: one empty cell in row %1.</extracomment>
        <translation>пусто, строка %1</translation>
    </message>
    <message>
        <source>empty to row %1</source>
        <extracomment>In a column read out: empty cells from the one after the last part up to row %1.</extracomment>
        <translation>пусто до строки %1</translation>
    </message>
    <message>
        <source>blue</source>
        <extracomment>A ball&apos;s colour, said only as %1 of &quot;%1 ball, %2&quot;; inflect it for the word &quot;ball&quot;.</extracomment>
        <translation>синий</translation>
    </message>
    <message>
        <source>red</source>
        <extracomment>A ball&apos;s colour, said only as %1 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>красный</translation>
    </message>
    <message>
        <source>yellow</source>
        <extracomment>A ball&apos;s colour, said only as %1 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>жёлтый</translation>
    </message>
    <message>
        <source>green</source>
        <extracomment>A ball&apos;s colour, said only as %1 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>зелёный</translation>
    </message>
    <message>
        <source>cyan</source>
        <extracomment>A ball&apos;s colour, said only as %1 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>бирюзовый</translation>
    </message>
    <message>
        <source>dark blue</source>
        <extracomment>A ball&apos;s colour, said only as %1 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>тёмно-синий</translation>
    </message>
    <message>
        <source>violet</source>
        <extracomment>A ball&apos;s colour, said only as %1 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>фиолетовый</translation>
    </message>
    <message>
        <source>ring</source>
        <extracomment>The symbol printed on a ball, said as %2 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>кольцо</translation>
    </message>
    <message>
        <source>heart</source>
        <extracomment>The symbol printed on a ball, said as %2 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>сердце</translation>
    </message>
    <message>
        <source>star</source>
        <extracomment>The symbol printed on a ball, said as %2 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>звезда</translation>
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
        <translation>луна</translation>
    </message>
    <message>
        <source>triangle</source>
        <extracomment>The symbol printed on a ball, said as %2 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>треугольник</translation>
    </message>
    <message>
        <source>%1 ball, %2</source>
        <extracomment>A ball: %1 its colour, %2 the symbol printed on it (&quot;red ball, heart&quot;).</extracomment>
        <translation>%1 шар, %2</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <extracomment>A cell of the board: %1 its row, %2 its column, counted from 1 at the top left.</extracomment>
        <translation>строка %1, столбец %2</translation>
    </message>
    <message>
        <source>row %1, columns %2 to %3</source>
        <extracomment>Where a line of balls was: %1 its row, %2 and %3 its first and last column.</extracomment>
        <translation>строка %1, столбцы с %2 по %3</translation>
    </message>
    <message>
        <source>column %1, rows %2 to %3</source>
        <extracomment>Where a line of balls was: %1 its column, %2 and %3 its first and last row.</extracomment>
        <translation>столбец %1, строки с %2 по %3</translation>
    </message>
    <message>
        <source>row %1, column %2 to row %3, column %4</source>
        <extracomment>Where a diagonal line of balls was: from row %1, column %2 to row %3, column %4.</extracomment>
        <translation>от строки %1, столбца %2 до строки %3, столбца %4</translation>
    </message>
    <message numerus="yes">
        <source>Line of %n taken off, %1, made by a new ball</source>
        <extracomment>A line of %n balls, made by one of the new balls, left the board; %1 is where it was (&quot;row 1, columns 1 to 5&quot;).</extracomment>
        <translation>
            <numerusform>Линия из %n шара, собранная новым шаром, убрана: %1</numerusform>
            <numerusform>Линия из %n шаров, собранная новым шаром, убрана: %1</numerusform>
            <numerusform>Линия из %n шаров, собранная новым шаром, убрана: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Line of %n taken off, %1</source>
        <extracomment>A line of %n balls left the board; %1 is where it was (&quot;row 1, columns 1 to 5&quot;).</extracomment>
        <translation>
            <numerusform>Линия из %n шара убрана: %1</numerusform>
            <numerusform>Линия из %n шаров убрана: %1</numerusform>
            <numerusform>Линия из %n шаров убрана: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, made a line and left</source>
        <extracomment>A new ball that made a line at once and left with it: %1 the ball, %2 its cell.</extracomment>
        <translation>%1, %2, собрал линию и ушёл с поля</translation>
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
            <numerusform>%n очко. Счёт %1</numerusform>
            <numerusform>%n очка. Счёт %1</numerusform>
            <numerusform>%n очков. Счёт %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>New balls: %1</source>
        <extracomment>%n new balls came onto the board; %1 lists them, each &quot;red ball, heart, row 1, column 2&quot;.</extracomment>
        <translation>
            <numerusform>Новый шар: %1</numerusform>
            <numerusform>Новые шары: %1</numerusform>
            <numerusform>Новые шары: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A cell without a ball.</extracomment>
        <translation>пусто</translation>
    </message>
    <message>
        <source>%1, picked</source>
        <extracomment>The ball the player has picked: %1 the ball (&quot;red ball, heart&quot;).</extracomment>
        <translation>%1, выбран</translation>
    </message>
    <message>
        <source>New record %1</source>
        <extracomment>The score beat the record: %1 is the new record.</extracomment>
        <translation>Новый рекорд %1</translation>
    </message>
    <message>
        <source>No way to %1.</source>
        <extracomment>The picked ball has no free way to the cell %1 (&quot;row 1, column 2&quot;).</extracomment>
        <translation>Туда нет пути: %1.</translation>
    </message>
    <message>
        <source>Ball picked, %1</source>
        <extracomment>The player picked a ball: %1 the ball (&quot;red ball, heart&quot;).</extracomment>
        <translation>Выбран %1</translation>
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
