<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Buttons</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>File not found.</source>
        <translation>No se ha encontrado el archivo.</translation>
    </message>
    <message>
        <source>Invalid filename.</source>
        <translation>Nombre de archivo no válido.</translation>
    </message>
    <message>
        <source>Too many open files.</source>
        <translation>Hay demasiados archivos abiertos.</translation>
    </message>
    <message>
        <source>File access denied.</source>
        <translation>Acceso al archivo denegado.</translation>
    </message>
    <message>
        <source>Read beyond end of file.</source>
        <translation>Lectura más allá del final del archivo.</translation>
    </message>
    <message>
        <source>Disk full.</source>
        <translation>El disco está lleno.</translation>
    </message>
    <message>
        <source>Invalid numeric input.</source>
        <translation>Entrada numérica no válida.</translation>
    </message>
    <message>
        <source>I/O error %1.</source>
        <extracomment>%1 is a number that names the cause.</extracomment>
        <translation>Error de E/S %1.</translation>
    </message>
    <message>
        <source>Cannot open file %1.</source>
        <extracomment>%1 is the picture file&apos;s path as the game spells it (&quot;ImagesLOgo.bmp&quot;); keep it as it is.</extracomment>
        <translation>No se puede abrir el archivo %1.</translation>
    </message>
    <message>
        <source>Bitmap image is not valid.</source>
        <translation>La imagen de mapa de bits no es válida.</translation>
    </message>
    <message>
        <source>Stream read error.</source>
        <translation>Error al leer el flujo de datos.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value.</source>
        <extracomment>%1 is the record file&apos;s line as it was read, shown between the quotes.</extracomment>
        <translation>«%1» no es un número entero válido.</translation>
    </message>
    <message>
        <source>Unknown failure.</source>
        <translation>Error desconocido.</translation>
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
        <translation>Pellora fue creado el 2 de
junio de 2000 por el equipo
Marrowlight.
Escrito en un entorno de
desarrollo C++; imágenes
hechas con un programa de
modelado 3D y un editor de
imágenes.
Hay más proyectos en camino.
¡Juegue a Pellora y gane!
¡Buena suerte!</translation>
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
        <translation>     Al empezar la partida aparecen cinco bolas en el
tablero. Tras cada movimiento que no forma ninguna
línea, llegan tres bolas nuevas de colores al azar
a casillas también elegidas al azar. El objetivo
del juego es formar líneas de 5 o más bolas del
mismo color, en horizontal, en vertical o en
diagonal.
     Cuando forma una línea, esta desaparece y su
puntuación aumenta. Si forma dos líneas en un mismo
turno, recibe el triple de los puntos de ambas.
Puntos por cada línea de:
               5 bolas: 10 puntos
               6 bolas: 12 puntos
               7 bolas: 18 puntos
               8 bolas: 28 puntos
               9 bolas: 42 puntos
     Si el tablero se llena, pierde la partida. Si su
puntuación supera el récord, se guarda como nuevo
récord. ¡Intente conseguir el récord más alto!
¡Juegue, diviértase y gane!
                                   ¡Buena suerte!</translation>
    </message>
    <message>
        <source>Help / About authors</source>
        <translation>Ayuda / Acerca de los autores</translation>
    </message>
    <message>
        <source>About authors:</source>
        <translation>Acerca de los autores:</translation>
    </message>
    <message>
        <source>Help for the game:</source>
        <translation>Ayuda del juego:</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Record: </source>
        <translation>Récord: </translation>
    </message>
    <message>
        <source>Record: 0</source>
        <translation>Récord: 0</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Récord</translation>
    </message>
    <message>
        <source>Pick a ball</source>
        <translation>Elija una bola</translation>
    </message>
    <message>
        <source>Ball moving</source>
        <translation>Bola en movimiento</translation>
    </message>
    <message>
        <source>Ball picked</source>
        <translation>Bola elegida</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>click to continue</source>
        <translation>pulse para continuar</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Cómo jugar</translation>
    </message>
    <message>
        <source>Click a ball</source>
        <translation>Pulse una bola</translation>
    </message>
    <message>
        <source>Click where it goes</source>
        <translation>Pulse su destino</translation>
    </message>
    <message>
        <source>Five in a row: score!</source>
        <translation>5 en línea: ¡puntos!</translation>
    </message>
    <message>
        <source>No line? 3 new balls</source>
        <translation>Si no, 3 bolas nuevas</translation>
    </message>
    <message>
        <source>click to play</source>
        <translation>pulse para jugar</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Fin de juego</translation>
    </message>
    <message>
        <source>click for a new game</source>
        <translation>pulse para otra partida</translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <source>Do you really want to restart game?</source>
        <translation>¿Seguro que quiere reiniciar la partida?</translation>
    </message>
    <message>
        <source>Do you really want to quit?</source>
        <translation>¿Seguro que quiere salir?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>Game over, score %1</source>
        <translation>Fin de la partida, puntuación: %1</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Puntuación: %1</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>The separator between the new balls of a list (see &quot;New balls: %1&quot;).</extracomment>
        <translation>; </translation>
    </message>
    <message>
        <source>Row %1: %2.</source>
        <extracomment>A whole row read out: %1 its number, %2 its cells from left to right, joined by &quot;; &quot;.</extracomment>
        <translation>Fila %1: %2.</translation>
    </message>
    <message>
        <source>%1, column %2</source>
        <extracomment>In a row read out: %1 a ball (&quot;red ball, heart&quot;), %2 its column.</extracomment>
        <translation>%1, columna %2</translation>
    </message>
    <message>
        <source>empty, column %1</source>
        <extracomment>In a row read out: one empty cell in column %1.</extracomment>
        <translation>vacía, columna %1</translation>
    </message>
    <message>
        <source>empty to column %1</source>
        <extracomment>In a row read out: empty cells from the one after the last part up to column %1.</extracomment>
        <translation>vacías hasta la columna %1</translation>
    </message>
    <message>
        <source>Column %1: %2.</source>
        <extracomment>A whole column read out: %1 its number, %2 its cells from top to bottom, joined by &quot;; &quot;.</extracomment>
        <translation>Columna %1: %2.</translation>
    </message>
    <message>
        <source>%1, row %2</source>
        <extracomment>In a column read out: %1 a ball (&quot;red ball, heart&quot;), %2 its row.</extracomment>
        <translation>%1, fila %2</translation>
    </message>
    <message>
        <source>empty, row %1</source>
        <extracomment>In a column read out: one empty cell in row %1.</extracomment>
        <translation>vacía, fila %1</translation>
    </message>
    <message>
        <source>empty to row %1</source>
        <extracomment>In a column read out: empty cells from the one after the last part up to row %1.</extracomment>
        <translation>vacías hasta la fila %1</translation>
    </message>
    <message>
        <source>blue</source>
        <extracomment>A ball&apos;s colour, said only as %1 of &quot;%1 ball, %2&quot;; inflect it for the word &quot;ball&quot;.</extracomment>
        <translation>azul</translation>
    </message>
    <message>
        <source>red</source>
        <extracomment>A ball&apos;s colour, said only as %1 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>roja</translation>
    </message>
    <message>
        <source>yellow</source>
        <extracomment>A ball&apos;s colour, said only as %1 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>amarilla</translation>
    </message>
    <message>
        <source>green</source>
        <extracomment>A ball&apos;s colour, said only as %1 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>verde</translation>
    </message>
    <message>
        <source>cyan</source>
        <extracomment>A ball&apos;s colour, said only as %1 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>cian</translation>
    </message>
    <message>
        <source>dark blue</source>
        <extracomment>A ball&apos;s colour, said only as %1 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>azul oscuro</translation>
    </message>
    <message>
        <source>violet</source>
        <extracomment>A ball&apos;s colour, said only as %1 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>violeta</translation>
    </message>
    <message>
        <source>ring</source>
        <extracomment>The symbol printed on a ball, said as %2 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>anillo</translation>
    </message>
    <message>
        <source>heart</source>
        <extracomment>The symbol printed on a ball, said as %2 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>corazón</translation>
    </message>
    <message>
        <source>star</source>
        <extracomment>The symbol printed on a ball, said as %2 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>estrella</translation>
    </message>
    <message>
        <source>plus</source>
        <extracomment>The symbol printed on a ball, said as %2 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>signo más</translation>
    </message>
    <message>
        <source>diamond</source>
        <extracomment>The symbol printed on a ball, said as %2 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>rombo</translation>
    </message>
    <message>
        <source>moon</source>
        <extracomment>The symbol printed on a ball, said as %2 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>luna</translation>
    </message>
    <message>
        <source>triangle</source>
        <extracomment>The symbol printed on a ball, said as %2 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>triángulo</translation>
    </message>
    <message>
        <source>%1 ball, %2</source>
        <extracomment>A ball: %1 its colour, %2 the symbol printed on it (&quot;red ball, heart&quot;).</extracomment>
        <translation>bola %1, %2</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <extracomment>A cell of the board: %1 its row, %2 its column, counted from 1 at the top left.</extracomment>
        <translation>fila %1, columna %2</translation>
    </message>
    <message>
        <source>row %1, columns %2 to %3</source>
        <extracomment>Where a line of balls was: %1 its row, %2 and %3 its first and last column.</extracomment>
        <translation>fila %1, columnas %2 a %3</translation>
    </message>
    <message>
        <source>column %1, rows %2 to %3</source>
        <extracomment>Where a line of balls was: %1 its column, %2 and %3 its first and last row.</extracomment>
        <translation>columna %1, filas %2 a %3</translation>
    </message>
    <message>
        <source>row %1, column %2 to row %3, column %4</source>
        <extracomment>Where a diagonal line of balls was: from row %1, column %2 to row %3, column %4.</extracomment>
        <translation>de la fila %1, columna %2 a la fila %3, columna %4</translation>
    </message>
    <message numerus="yes">
        <source>Line of %n taken off, %1, made by a new ball</source>
        <extracomment>A line of %n balls, made by one of the new balls, left the board; %1 is where it was (&quot;row 1, columns 1 to 5&quot;).</extracomment>
        <translation>
            <numerusform>Línea de %n bola eliminada, %1, formada por una bola nueva</numerusform>
            <numerusform>Línea de %n bolas eliminada, %1, formada por una bola nueva</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Line of %n taken off, %1</source>
        <extracomment>A line of %n balls left the board; %1 is where it was (&quot;row 1, columns 1 to 5&quot;).</extracomment>
        <translation>
            <numerusform>Línea de %n bola eliminada, %1</numerusform>
            <numerusform>Línea de %n bolas eliminada, %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, made a line and left</source>
        <extracomment>A new ball that made a line at once and left with it: %1 the ball, %2 its cell.</extracomment>
        <translation>%1, %2, formó una línea y desapareció</translation>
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
            <numerusform>%n punto. Puntuación: %1</numerusform>
            <numerusform>%n puntos. Puntuación: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A cell without a ball.</extracomment>
        <translation>vacía</translation>
    </message>
    <message>
        <source>%1, picked</source>
        <extracomment>The ball the player has picked: %1 the ball (&quot;red ball, heart&quot;).</extracomment>
        <translation>%1, elegida</translation>
    </message>
    <message>
        <source>New record %1</source>
        <extracomment>The score beat the record: %1 is the new record.</extracomment>
        <translation>Nuevo récord: %1</translation>
    </message>
    <message>
        <source>No way to %1.</source>
        <extracomment>The picked ball has no free way to the cell %1 (&quot;row 1, column 2&quot;).</extracomment>
        <translation>No hay camino libre hasta la casilla %1.</translation>
    </message>
    <message>
        <source>Ball picked, %1</source>
        <extracomment>The player picked a ball: %1 the ball (&quot;red ball, heart&quot;).</extracomment>
        <translation>Bola elegida: %1</translation>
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
            <numerusform>Bola nueva: %1</numerusform>
            <numerusform>Bolas nuevas: %1</numerusform>
        </translation>
    </message>
</context>
</TS>
