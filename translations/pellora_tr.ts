<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>Buttons</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>File not found.</source>
        <translation>Dosya bulunamadı.</translation>
    </message>
    <message>
        <source>Invalid filename.</source>
        <translation>Geçersiz dosya adı.</translation>
    </message>
    <message>
        <source>Too many open files.</source>
        <translation>Çok fazla dosya açık.</translation>
    </message>
    <message>
        <source>File access denied.</source>
        <translation>Dosyaya erişim reddedildi.</translation>
    </message>
    <message>
        <source>Read beyond end of file.</source>
        <translation>Dosyanın sonundan ötesi okunmaya çalışıldı.</translation>
    </message>
    <message>
        <source>Disk full.</source>
        <translation>Disk dolu.</translation>
    </message>
    <message>
        <source>Invalid numeric input.</source>
        <translation>Geçersiz sayısal giriş.</translation>
    </message>
    <message>
        <source>I/O error %1.</source>
        <extracomment>%1 is a number that names the cause.</extracomment>
        <translation>G/Ç hatası %1.</translation>
    </message>
    <message>
        <source>Cannot open file %1.</source>
        <extracomment>%1 is the picture file&apos;s path as the game spells it (&quot;ImagesLOgo.bmp&quot;); keep it as it is.</extracomment>
        <translation>%1 dosyası açılamıyor.</translation>
    </message>
    <message>
        <source>Bitmap image is not valid.</source>
        <translation>Bit eşlem görüntüsü geçerli değil.</translation>
    </message>
    <message>
        <source>Stream read error.</source>
        <translation>Akış okuma hatası.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value.</source>
        <extracomment>%1 is the record file&apos;s line as it was read, shown between the quotes.</extracomment>
        <translation>“%1” geçerli bir tam sayı değil.</translation>
    </message>
    <message>
        <source>Unknown failure.</source>
        <translation>Bilinmeyen hata.</translation>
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
        <translation>Pellora, 2 Haziran 2000’de
Marrowlight ekibi
tarafından yapıldı.
Bir C++ geliştirme ortamında
yazıldı; resimleri bir 3B
modelleme programı ve bir
görüntü düzenleyiciyle
hazırlandı.
Yeni projeler yolda.
Pellora’yı oynayın
ve kazanın!
İyi şanslar!</translation>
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
        <translation>     Oyun başladığında tahtada beş top belirir.
Sıra oluşmayan her hamleden sonra rastgele
karelere rastgele renkte üç top daha gelir.
Amaç, aynı renkten beş ya da daha fazla topu
yatay, dikey veya çapraz bir sıraya dizmektir.
     Oluşan sıra tahtadan kalkar, siz de puan
kazanırsınız. Tek hamlede iki ya da daha fazla
sıra kalkarsa bunların puanı üç katına çıkar.
Bir sıranın puanı:
               5 top — 10 puan;
               6 top — 12 puan;
               7 top — 18 puan;
               8 top — 28 puan;
               9 top — 42 puan.
     Tahta dolunca oyun biter. Puanınız rekoru
geçerse yeni rekor olarak kaydedilir. En yüksek
rekoru siz kırın! Oynayın, eğlenin ve kazanın!
                                   İyi şanslar!</translation>
    </message>
    <message>
        <source>Help / About authors</source>
        <translation>Yardım / Hakkında</translation>
    </message>
    <message>
        <source>About authors:</source>
        <translation>Yapımcılar:</translation>
    </message>
    <message>
        <source>Help for the game:</source>
        <translation>Nasıl oynanır:</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Record: </source>
        <translation>Rekor: </translation>
    </message>
    <message>
        <source>Record: 0</source>
        <translation>Rekor: 0</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Oyun tahtası</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Yeniden başlat</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Çık</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puan</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Rekor</translation>
    </message>
    <message>
        <source>Pick a ball</source>
        <translation>Bir top seçin</translation>
    </message>
    <message>
        <source>Ball moving</source>
        <translation>Top hareket ediyor</translation>
    </message>
    <message>
        <source>Ball picked</source>
        <translation>Top seçildi</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>click to continue</source>
        <translation>devam etmek için tıklayın</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Nasıl oynanır</translation>
    </message>
    <message>
        <source>Click a ball</source>
        <translation>Bir top seçin</translation>
    </message>
    <message>
        <source>Click where it goes</source>
        <translation>Hedef kareyi seçin</translation>
    </message>
    <message>
        <source>Five in a row: score!</source>
        <translation>Beşli sıra: puan!</translation>
    </message>
    <message>
        <source>No line? 3 new balls</source>
        <translation>Sıra yok mu? +3 top</translation>
    </message>
    <message>
        <source>click to play</source>
        <translation>oynamak için tıklayın</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Oyun bitti</translation>
    </message>
    <message>
        <source>click for a new game</source>
        <translation>yeni oyun için tıklayın</translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <source>Do you really want to restart game?</source>
        <translation>Oyunu gerçekten yeniden başlatmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Do you really want to quit?</source>
        <translation>Gerçekten çıkmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Evet</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Hayır</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Onay</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>Game over, score %1</source>
        <translation>Oyun bitti, puan %1</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Puan %1</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>The separator between the new balls of a list (see &quot;New balls: %1&quot;).</extracomment>
        <translation>; </translation>
    </message>
    <message>
        <source>Row %1: %2.</source>
        <extracomment>A whole row read out: %1 its number, %2 its cells from left to right, joined by &quot;; &quot;.</extracomment>
        <translation>Satır %1: %2.</translation>
    </message>
    <message>
        <source>%1, column %2</source>
        <extracomment>In a row read out: %1 a ball (&quot;red ball, heart&quot;), %2 its column.</extracomment>
        <translation>%1, sütun %2</translation>
    </message>
    <message>
        <source>empty, column %1</source>
        <extracomment>In a row read out: one empty cell in column %1.</extracomment>
        <translation>boş, sütun %1</translation>
    </message>
    <message>
        <source>empty to column %1</source>
        <extracomment>In a row read out: empty cells from the one after the last part up to column %1.</extracomment>
        <translation>%1. sütuna kadar boş</translation>
    </message>
    <message>
        <source>Column %1: %2.</source>
        <extracomment>A whole column read out: %1 its number, %2 its cells from top to bottom, joined by &quot;; &quot;.</extracomment>
        <translation>Sütun %1: %2.</translation>
    </message>
    <message>
        <source>%1, row %2</source>
        <extracomment>In a column read out: %1 a ball (&quot;red ball, heart&quot;), %2 its row.</extracomment>
        <translation>%1, satır %2</translation>
    </message>
    <message>
        <source>empty, row %1</source>
        <extracomment>In a column read out: one empty cell in row %1.</extracomment>
        <translation>boş, satır %1</translation>
    </message>
    <message>
        <source>empty to row %1</source>
        <extracomment>In a column read out: empty cells from the one after the last part up to row %1.</extracomment>
        <translation>%1. satıra kadar boş</translation>
    </message>
    <message>
        <source>blue</source>
        <extracomment>A ball&apos;s colour, said only as %1 of &quot;%1 ball, %2&quot;; inflect it for the word &quot;ball&quot;.</extracomment>
        <translation>mavi</translation>
    </message>
    <message>
        <source>red</source>
        <extracomment>A ball&apos;s colour, said only as %1 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>kırmızı</translation>
    </message>
    <message>
        <source>yellow</source>
        <extracomment>A ball&apos;s colour, said only as %1 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>sarı</translation>
    </message>
    <message>
        <source>green</source>
        <extracomment>A ball&apos;s colour, said only as %1 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>yeşil</translation>
    </message>
    <message>
        <source>cyan</source>
        <extracomment>A ball&apos;s colour, said only as %1 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>turkuaz</translation>
    </message>
    <message>
        <source>dark blue</source>
        <extracomment>A ball&apos;s colour, said only as %1 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>lacivert</translation>
    </message>
    <message>
        <source>violet</source>
        <extracomment>A ball&apos;s colour, said only as %1 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>mor</translation>
    </message>
    <message>
        <source>ring</source>
        <extracomment>The symbol printed on a ball, said as %2 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>halka</translation>
    </message>
    <message>
        <source>heart</source>
        <extracomment>The symbol printed on a ball, said as %2 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>kalp</translation>
    </message>
    <message>
        <source>star</source>
        <extracomment>The symbol printed on a ball, said as %2 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>yıldız</translation>
    </message>
    <message>
        <source>plus</source>
        <extracomment>The symbol printed on a ball, said as %2 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>artı</translation>
    </message>
    <message>
        <source>diamond</source>
        <extracomment>The symbol printed on a ball, said as %2 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>karo</translation>
    </message>
    <message>
        <source>moon</source>
        <extracomment>The symbol printed on a ball, said as %2 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>hilal</translation>
    </message>
    <message>
        <source>triangle</source>
        <extracomment>The symbol printed on a ball, said as %2 of &quot;%1 ball, %2&quot;.</extracomment>
        <translation>üçgen</translation>
    </message>
    <message>
        <source>%1 ball, %2</source>
        <extracomment>A ball: %1 its colour, %2 the symbol printed on it (&quot;red ball, heart&quot;).</extracomment>
        <translation>%1 top, %2</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <extracomment>A cell of the board: %1 its row, %2 its column, counted from 1 at the top left.</extracomment>
        <translation>satır %1, sütun %2</translation>
    </message>
    <message>
        <source>row %1, columns %2 to %3</source>
        <extracomment>Where a line of balls was: %1 its row, %2 and %3 its first and last column.</extracomment>
        <translation>satır %1, sütun %2 ile %3 arası</translation>
    </message>
    <message>
        <source>column %1, rows %2 to %3</source>
        <extracomment>Where a line of balls was: %1 its column, %2 and %3 its first and last row.</extracomment>
        <translation>sütun %1, satır %2 ile %3 arası</translation>
    </message>
    <message>
        <source>row %1, column %2 to row %3, column %4</source>
        <extracomment>Where a diagonal line of balls was: from row %1, column %2 to row %3, column %4.</extracomment>
        <translation>satır %1, sütun %2 ile satır %3, sütun %4 arası</translation>
    </message>
    <message numerus="yes">
        <source>Line of %n taken off, %1, made by a new ball</source>
        <extracomment>A line of %n balls, made by one of the new balls, left the board; %1 is where it was (&quot;row 1, columns 1 to 5&quot;).</extracomment>
        <translation>
            <numerusform>Yeni topun tamamladığı %n topluk sıra kaldırıldı: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Line of %n taken off, %1</source>
        <extracomment>A line of %n balls left the board; %1 is where it was (&quot;row 1, columns 1 to 5&quot;).</extracomment>
        <translation>
            <numerusform>%n topluk sıra kaldırıldı: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, made a line and left</source>
        <extracomment>A new ball that made a line at once and left with it: %1 the ball, %2 its cell.</extracomment>
        <translation>%1, %2, sıra oluşturup tahtadan çıktı</translation>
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
            <numerusform>%n puan. Toplam puan %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>New balls: %1</source>
        <extracomment>%n new balls came onto the board; %1 lists them, each &quot;red ball, heart, row 1, column 2&quot;.</extracomment>
        <translation>
            <numerusform>Yeni toplar: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A cell without a ball.</extracomment>
        <translation>boş</translation>
    </message>
    <message>
        <source>%1, picked</source>
        <extracomment>The ball the player has picked: %1 the ball (&quot;red ball, heart&quot;).</extracomment>
        <translation>%1, seçili</translation>
    </message>
    <message>
        <source>New record %1</source>
        <extracomment>The score beat the record: %1 is the new record.</extracomment>
        <translation>Yeni rekor %1</translation>
    </message>
    <message>
        <source>No way to %1.</source>
        <extracomment>The picked ball has no free way to the cell %1 (&quot;row 1, column 2&quot;).</extracomment>
        <translation>Oraya yol yok: %1.</translation>
    </message>
    <message>
        <source>Ball picked, %1</source>
        <extracomment>The player picked a ball: %1 the ball (&quot;red ball, heart&quot;).</extracomment>
        <translation>Seçildi: %1</translation>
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
