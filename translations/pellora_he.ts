<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL">
<context>
    <name>Buttons</name>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>File not found.</source>
        <translation>הקובץ לא נמצא.</translation>
    </message>
    <message>
        <source>Invalid filename.</source>
        <translation>שם הקובץ אינו תקין.</translation>
    </message>
    <message>
        <source>Too many open files.</source>
        <translation>יותר מדי קבצים פתוחים.</translation>
    </message>
    <message>
        <source>File access denied.</source>
        <translation>הגישה לקובץ נדחתה.</translation>
    </message>
    <message>
        <source>Read beyond end of file.</source>
        <translation>ניסיון קריאה מעבר לסוף הקובץ.</translation>
    </message>
    <message>
        <source>Disk full.</source>
        <translation>הדיסק מלא.</translation>
    </message>
    <message>
        <source>Invalid numeric input.</source>
        <translation>קלט מספרי לא תקין.</translation>
    </message>
    <message>
        <source>I/O error %1.</source>
        <extracomment>%1 is a number that names the cause.</extracomment>
        <translation>שגיאת קלט/פלט %1.</translation>
    </message>
    <message>
        <source>Cannot open file %1.</source>
        <extracomment>%1 is the picture file&apos;s path as the game spells it (&quot;ImagesLOgo.bmp&quot;); keep it as it is.</extracomment>
        <translation>לא ניתן לפתוח את הקובץ %1.</translation>
    </message>
    <message>
        <source>Bitmap image is not valid.</source>
        <translation>תמונת מפת הסיביות אינה תקינה.</translation>
    </message>
    <message>
        <source>Stream read error.</source>
        <translation>שגיאה בקריאה מהזרם.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value.</source>
        <extracomment>%1 is the record file&apos;s line as it was read, shown between the quotes.</extracomment>
        <translation>הערך &quot;%1&quot; אינו מספר שלם תקין.</translation>
    </message>
    <message>
        <source>Unknown failure.</source>
        <translation>שגיאה לא ידועה.</translation>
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
        <translation>המשחק Pellora נוצר בידי
צוות Marrowlight ב־2 ביוני 2000.
הוא נכתב בסביבת פיתוח ל־C++‎,
והתמונות נוצרו בתוכנה לתלת־ממד
ובעורך תמונות.
פרויקטים נוספים כבר בדרך.
שחקו ב־Pellora ונצחו!
בהצלחה!</translation>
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
        <translation>     בתחילת המשחק מופיעים על הלוח חמישה כדורים.
אחרי כל מהלך שלא נוצר בו רצף מופיעים שלושה כדורים
חדשים, בצבעים אקראיים ובמקומות אקראיים. מטרת
המשחק היא ליצור רצפים של חמישה כדורים או יותר
באותו צבע. רצף יכול להיות אופקי, אנכי או אלכסוני.
     כשנוצר רצף, הכדורים שבו נעלמים והניקוד עולה.
אם מעלימים שני רצפים או יותר במהלך אחד, מקבלים
פי שלושה מסכום הנקודות שלהם.
הניקוד לפי אורך הרצף:
               5 כדורים — 10 נקודות
               6 כדורים — 12 נקודות
               7 כדורים — 18 נקודות
               8 כדורים — 28 נקודות
               9 כדורים — 42 נקודות
     כשהלוח מתמלא, המשחק נגמר. אם הניקוד שלכם
גבוה מהשיא, הוא נשמר כשיא החדש. נסו לקבוע שיא
גבוה ככל האפשר! שחקו, תיהנו ונצחו!
                                   בהצלחה!</translation>
    </message>
    <message>
        <source>Help / About authors</source>
        <translation>עזרה / על היוצרים</translation>
    </message>
    <message>
        <source>About authors:</source>
        <translation>על היוצרים:</translation>
    </message>
    <message>
        <source>Help for the game:</source>
        <translation>עזרה למשחק:</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Record: </source>
        <translation>שיא: </translation>
    </message>
    <message>
        <source>Record: 0</source>
        <translation>שיא: 0</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>לוח</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>התחלה מחדש</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>עזרה</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>יציאה</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>ניקוד</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>שיא</translation>
    </message>
    <message>
        <source>Pick a ball</source>
        <translation>בחרו כדור</translation>
    </message>
    <message>
        <source>Ball moving</source>
        <translation>הכדור זז</translation>
    </message>
    <message>
        <source>Ball picked</source>
        <translation>כדור נבחר</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>click to continue</source>
        <translation>לחצו כדי להמשיך</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>איך משחקים</translation>
    </message>
    <message>
        <source>Click a ball</source>
        <translation>לחצו על כדור</translation>
    </message>
    <message>
        <source>Click where it goes</source>
        <translation>לחצו על היעד</translation>
    </message>
    <message>
        <source>Five in a row: score!</source>
        <translation>חמישה ברצף: נקודות!</translation>
    </message>
    <message>
        <source>No line? 3 new balls</source>
        <translation>אין רצף? עוד 3 כדורים</translation>
    </message>
    <message>
        <source>click to play</source>
        <translation>לחצו כדי לשחק</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>סוף המשחק</translation>
    </message>
    <message>
        <source>click for a new game</source>
        <translation>לחצו למשחק חדש</translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <source>Do you really want to restart game?</source>
        <translation>האם באמת להתחיל את המשחק מחדש?</translation>
    </message>
    <message>
        <source>Do you really want to quit?</source>
        <translation>האם באמת לצאת?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;כן</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;לא</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>אישור</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>Game over, score %1</source>
        <translation>סוף המשחק. הניקוד: %1</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>הניקוד: %1</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>The separator between the new balls of a list (see &quot;New balls: %1&quot;).</extracomment>
        <translation>; </translation>
    </message>
    <message numerus="yes">
        <source>New balls: %1</source>
        <extracomment>%n new balls came onto the board; %1 lists them, each &quot;red ball, heart, row 1, column 2&quot;.</extracomment>
        <translation>
            <numerusform>כדור חדש: %1</numerusform>
            <numerusform>כדורים חדשים: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Row %1: %2.</source>
        <extracomment>A whole row read out: %1 its number, %2 its cells from left to right, joined by &quot;; &quot;.</extracomment>
        <translation>שורה %1: %2.</translation>
    </message>
    <message>
        <source>%1, column %2</source>
        <extracomment>In a row read out: %1 a ball (&quot;red ball, heart&quot;), %2 its column.</extracomment>
        <translation>%1, עמודה %2</translation>
    </message>
    <message>
        <source>empty, column %1</source>
        <extracomment>In a row read out: one empty cell in column %1.</extracomment>
        <translation>ריקה, עמודה %1</translation>
    </message>
    <message>
        <source>empty to column %1</source>
        <extracomment>In a row read out: empty cells from the one after the last part up to column %1.</extracomment>
        <translation>ריקות עד עמודה %1</translation>
    </message>
    <message>
        <source>Column %1: %2.</source>
        <extracomment>A whole column read out: %1 its number, %2 its cells from top to bottom, joined by &quot;; &quot;.</extracomment>
        <translation>עמודה %1: %2.</translation>
    </message>
    <message>
        <source>%1, row %2</source>
        <extracomment>In a column read out: %1 a ball (&quot;red ball, heart&quot;), %2 its row.</extracomment>
        <translation>%1, שורה %2</translation>
    </message>
    <message>
        <source>empty, row %1</source>
        <extracomment>In a column read out: one empty cell in row %1.</extracomment>
        <translation>ריקה, שורה %1</translation>
    </message>
    <message>
        <source>empty to row %1</source>
        <extracomment>In a column read out: empty cells from the one after the last part up to row %1.</extracomment>
        <translation>ריקות עד שורה %1</translation>
    </message>
    <message>
        <source>blue</source>
        <extracomment>A ball&apos;s colour, said only as %1 of &quot;%1 ball, %2&quot;; inflect it for the word &quot;ball&quot;.</extracomment>
        <translation>כחול</translation>
    </message>
    <message>
        <source>red</source>
        <extracomment>A ball&apos;s colour, said only as %1 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>אדום</translation>
    </message>
    <message>
        <source>yellow</source>
        <extracomment>A ball&apos;s colour, said only as %1 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>צהוב</translation>
    </message>
    <message>
        <source>green</source>
        <extracomment>A ball&apos;s colour, said only as %1 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>ירוק</translation>
    </message>
    <message>
        <source>cyan</source>
        <extracomment>A ball&apos;s colour, said only as %1 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>תכלת</translation>
    </message>
    <message>
        <source>dark blue</source>
        <extracomment>A ball&apos;s colour, said only as %1 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>כחול כהה</translation>
    </message>
    <message>
        <source>violet</source>
        <extracomment>A ball&apos;s colour, said only as %1 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>סגול</translation>
    </message>
    <message>
        <source>ring</source>
        <extracomment>The symbol printed on a ball, said as %2 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>טבעת</translation>
    </message>
    <message>
        <source>heart</source>
        <extracomment>The symbol printed on a ball, said as %2 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>לב</translation>
    </message>
    <message>
        <source>star</source>
        <extracomment>The symbol printed on a ball, said as %2 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>כוכב</translation>
    </message>
    <message>
        <source>plus</source>
        <extracomment>The symbol printed on a ball, said as %2 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>פלוס</translation>
    </message>
    <message>
        <source>diamond</source>
        <extracomment>The symbol printed on a ball, said as %2 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>יהלום</translation>
    </message>
    <message>
        <source>moon</source>
        <extracomment>The symbol printed on a ball, said as %2 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>ירח</translation>
    </message>
    <message>
        <source>triangle</source>
        <extracomment>The symbol printed on a ball, said as %2 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>משולש</translation>
    </message>
    <message>
        <source>%1 ball, %2</source>
        <extracomment>A ball: %1 its colour, %2 the symbol printed on it (&quot;red ball, heart&quot;).</extracomment>
        <translation>כדור %1, %2</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <extracomment>A cell of the board: %1 its row, %2 its column, counted from 1 at the top left.</extracomment>
        <translation>שורה %1, עמודה %2</translation>
    </message>
    <message>
        <source>row %1, columns %2 to %3</source>
        <extracomment>Where a line of balls was: %1 its row, %2 and %3 its first and last column.</extracomment>
        <translation>שורה %1, עמודות %2 עד %3</translation>
    </message>
    <message>
        <source>column %1, rows %2 to %3</source>
        <extracomment>Where a line of balls was: %1 its column, %2 and %3 its first and last row.</extracomment>
        <translation>עמודה %1, שורות %2 עד %3</translation>
    </message>
    <message>
        <source>row %1, column %2 to row %3, column %4</source>
        <extracomment>Where a diagonal line of balls was: from row %1, column %2 to row %3, column %4.</extracomment>
        <translation>משורה %1, עמודה %2 עד שורה %3, עמודה %4</translation>
    </message>
    <message numerus="yes">
        <source>Line of %n taken off, %1, made by a new ball</source>
        <extracomment>A line of %n balls, made by one of the new balls, left the board; %1 is where it was (&quot;row 1, columns 1 to 5&quot;).</extracomment>
        <translation>
            <numerusform>הוסר רצף של כדור אחד שכדור חדש השלים, %1</numerusform>
            <numerusform>הוסר רצף של %n כדורים שכדור חדש השלים, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Line of %n taken off, %1</source>
        <extracomment>A line of %n balls left the board; %1 is where it was (&quot;row 1, columns 1 to 5&quot;).</extracomment>
        <translation>
            <numerusform>הוסר רצף של כדור אחד, %1</numerusform>
            <numerusform>הוסר רצף של %n כדורים, %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, made a line and left</source>
        <extracomment>A new ball that made a line at once and left with it: %1 the ball, %2 its cell.</extracomment>
        <translation>%1, %2, השלים רצף והוסר</translation>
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
            <numerusform>נקודה אחת. הניקוד: %1</numerusform>
            <numerusform>%n נקודות. הניקוד: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A cell without a ball.</extracomment>
        <translation>ריקה</translation>
    </message>
    <message>
        <source>%1, picked</source>
        <extracomment>The ball the player has picked: %1 the ball (&quot;red ball, heart&quot;).</extracomment>
        <translation>%1, נבחר</translation>
    </message>
    <message>
        <source>New record %1</source>
        <extracomment>The score beat the record: %1 is the new record.</extracomment>
        <translation>שיא חדש: %1</translation>
    </message>
    <message>
        <source>No way to %1.</source>
        <extracomment>The picked ball has no free way to the cell %1 (&quot;row 1, column 2&quot;).</extracomment>
        <translation>אין דרך אל %1.</translation>
    </message>
    <message>
        <source>Ball picked, %1</source>
        <extracomment>The player picked a ball: %1 the ball (&quot;red ball, heart&quot;).</extracomment>
        <translation>נבחר %1</translation>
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
