<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>About</name>
    <message>
        <source>Kullanım kılavuzu</source>
        <translation>User guide</translation>
    </message>
    <message>
        <source>Özgür yazılımdır: GNU Genel Kamu Lisansı, sürüm 3 veya sonrası. Hiçbir garanti verilmez.</source>
        <translation>Free software under the GNU General Public License, version 3 or later. There is no warranty.</translation>
    </message>
</context>
<context>
    <name>Backups</name>
    <message>
        <source>%1 bayt</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>Yedekler</source>
        <translation>Backups</translation>
    </message>
    <message>
        <source>Tarih</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Kaynak</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Radyo</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Boyut</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>alıcı</source>
        <translation>receiver</translation>
    </message>
    <message>
        <source>okunan</source>
        <translation>read</translation>
    </message>
    <message>
        <source>yazılan</source>
        <translation>written</translation>
    </message>
    <message>
        <source>Aç</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Karşılaştır</source>
        <translation>Compare</translation>
    </message>
    <message>
        <source>Klasörü aç</source>
        <translation>Open folder</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Klasör: %1</source>
        <translation>Folder: %1</translation>
    </message>
    <message>
        <source>Henüz yedek yok.</source>
        <translation>No backups yet.</translation>
    </message>
    <message>
        <source>Klasör açılamadı: bu sistemde klasörleri açacak bir dosya yöneticisi yok. Klasörün yolu: %1</source>
        <translation>The folder could not be opened: no file manager on this system opens folders. The folder&apos;s path: %1</translation>
    </message>
    <message>
        <source>Yanına aç</source>
        <translation>Open beside</translation>
    </message>
    <message>
        <source>yazmadan önce</source>
        <translation>before a write</translation>
    </message>
</context>
<context>
    <name>BeforeWrite</name>
    <message>
        <source>Alıcıda listenizde olmayan %1 servis var</source>
        <translation>The receiver holds %1 services your list lacks</translation>
    </message>
    <message>
        <source>Yazılırsa silinecekler: %1 TV, %2 radyo servisi, %3 uydu, %4 transponder.</source>
        <translation>A write would remove: %1 TV and %2 radio services, %3 satellites, %4 transponders.</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Radyo</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>(alıcıda değerleri farklı)</source>
        <translation>(other values on the receiver)</translation>
    </message>
    <message>
        <source>Alıcının listesi yedeklere kondu; Dosya › Yedekler… ile yanına açılabilir.</source>
        <translation>The receiver&apos;s list was kept in the backups; File › Backups… opens it beside yours.</translation>
    </message>
    <message>
        <source>Önce listeme kopyala</source>
        <translation>Copy into my list first</translation>
    </message>
    <message>
        <source>Yine de yaz</source>
        <translation>Write anyway</translation>
    </message>
    <message>
        <source>İptal</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Caption</name>
    <message>
        <source>Cihaz Güncelleniyor</source>
        <translation>Receiver Update</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Warnning</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Referans listeden sırala</source>
        <translation>Reorder like a reference list</translation>
    </message>
    <message>
        <source>Cihaz Güncelleniyor</source>
        <comment>invalid value</comment>
        <translation>Invalid value</translation>
    </message>
    <message>
        <source>Cihaz Güncelleniyor</source>
        <comment>cannot open file</comment>
        <translation>Cannot open file</translation>
    </message>
    <message>
        <source>Cihaz Güncelleniyor</source>
        <comment>cannot save file</comment>
        <translation>Cannot save file</translation>
    </message>
    <message>
        <source>Cihaz Güncelleniyor</source>
        <comment>failure</comment>
        <translation>Receiver Update</translation>
    </message>
    <message>
        <source>Cihaz Güncelleniyor</source>
        <comment>notice</comment>
        <translation>Receiver Update</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>Hazır</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>CAP</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>SCRL</translation>
    </message>
    <message>
        <source>Kayıtlı bir uydu listesini aç.
Aç (Ctrl+O)</source>
        <translation>Open a satellite data file
Open (Ctrl+O)</translation>
    </message>
    <message>
        <source>Aktif Belgeleri kaydet
Kaydet (Ctrl+S)</source>
        <translation>Save the list to its file
Save (Ctrl+S)</translation>
    </message>
    <message>
        <source>Aktif Belgereli Yeni İsimle Kaydet
Farklı Kaydet</source>
        <translation>Save the list under a new name
Save As</translation>
    </message>
    <message>
        <source>Programdan çık; kaydedilmemiş değişiklikleri sorar.
Çıkış</source>
        <translation>Quit the application; asks to save unsaved changes
Exit</translation>
    </message>
    <message>
        <source>Cihazın Bilgilerini al.
Cihazdan Al (Ctrl+U)</source>
        <translation>Read the channel list from the receiver.
Read from receiver (Ctrl+U)</translation>
    </message>
    <message>
        <source>Cihaza Bilgi yükle.
Cihaza Yükle (Ctrl+D)</source>
        <translation>Write the channel list to the receiver.
Write to receiver (Ctrl+D)</translation>
    </message>
    <message>
        <source>Seri Port Ayarı.(Port Numarası &amp; Hız)
Seri Port Ayarı (Ctrl+P)</source>
        <translation>Serial port settings (port number and speed).
Serial Port Settings (Ctrl+P)</translation>
    </message>
    <message>
        <source>Uyduya gözat&amp; LNB Bilgileri.
Uydu Bilgileri (F1)</source>
        <translation>Show the satellites, transponders and LNB settings.
Satellites (F1)</translation>
    </message>
    <message>
        <source>TV servisi Bilgileri gözat.
TV Servisleri (F2)</source>
        <translation>Show the TV services.
TV Services (F2)</translation>
    </message>
    <message>
        <source>Radyo servisi Bilgilerine gözat.
Radyo Servisleri (F3)</source>
        <translation>Show the radio services.
Radio Services (F3)</translation>
    </message>
    <message>
        <source>Favori grup Bilgilerine gözat.
Favori Grupları (F4)</source>
        <translation>Show the favourite groups.
Favourite Groups (F4)</translation>
    </message>
    <message>
        <source>Yeni Sat Bilgisi gir.
Yeni Uydu (Alt+S)</source>
        <translation>Add a new satellite.
Add Satellite (Alt+S)</translation>
    </message>
    <message>
        <source>Seçili uydunun bilgilerini sil.
Uydu Sil</source>
        <translation>Delete the selected satellite.
Delete Satellite</translation>
    </message>
    <message>
        <source>Yeni Tp yerleştir.
Yeni TP (Alt+T)</source>
        <translation>Add a new transponder.
Add Transponder (Alt+T)</translation>
    </message>
    <message>
        <source>Seçili Tp&apos;yi Sil.
TP Sil</source>
        <translation>Delete the selected transponder.
Delete Transponder</translation>
    </message>
    <message>
        <source>Seçili Tv servisi Sil.
TV Servisini Sil</source>
        <translation>Delete the selected TV service.
Delete TV Service</translation>
    </message>
    <message>
        <source>Seçili Radyo Servisini sil.
Radyo Servisini Sil</source>
        <translation>Delete the selected radio service.
Delete Radio Service</translation>
    </message>
    <message>
        <source>Yeni Fav.grubu Yarat.
Yeni Fav Grubu (Alt+A)</source>
        <translation>Create a new favourite group.
Add Favourite Group (Alt+A)</translation>
    </message>
    <message>
        <source>Seçili Favori Grubu Sil.
Fav Grubunu Sil (Alt+D)</source>
        <translation>Delete the selected favourite group.
Delete Favourite Group (Alt+D)</translation>
    </message>
    <message>
        <source>Seçili Fav Grubu Düzenle.
Fav Grubunu Düzenle (Alt+E)</source>
        <translation>Edit the selected favourite group.
Edit Favourite Group (Alt+E)</translation>
    </message>
    <message>
        <source>Program bilgilerini ve sürüm numarasını göster.
Hakkında...</source>
        <translation>Display program information and version
About...</translation>
    </message>
    <message>
        <source>Seçimi kopyalayıp panoya koy.</source>
        <translation>Copy the selected service to the clipboard</translation>
    </message>
    <message>
        <source>Seçimi kesip panoya koy.</source>
        <translation>Cut the selected service to the clipboard</translation>
    </message>
    <message>
        <source>Panodakini yapıştır.</source>
        <translation>Paste the service from the clipboard</translation>
    </message>
    <message>
        <source>Son değişikliği geri al.
Geri Al (Ctrl+Z)</source>
        <translation>Undo the last change.
Undo (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Arayüzü Türkçe göster.</source>
        <translation>Show the interface in Turkish.</translation>
    </message>
    <message>
        <source>Arayüzü İngilizce göster.</source>
        <translation>Show the interface in English.</translation>
    </message>
    <message>
        <source>Geri alınan değişikliği yinele.
Yinele (Ctrl+Y)</source>
        <translation>Redo the change undone last.
Redo (Ctrl+Y)</translation>
    </message>
    <message>
        <source>Kullanım kılavuzunu göster.
Kullanım Kılavuzu (Shift+F1)</source>
        <translation>Show the user guide.
User guide (Shift+F1)</translation>
    </message>
    <message>
        <source>Bütün servisleri tabloda gözat.
Tablo (F5)</source>
        <translation>Browse every service in a table.
Table (F5)</translation>
    </message>
    <message>
        <source>Arayüzü özgün metinleriyle göster.</source>
        <translation>Show the interface with the original texts.</translation>
    </message>
    <message>
        <source>Bir listeyi salt okunur olarak listenizin yanında aç.
Diğer listeyi aç (Ctrl+Shift+O)</source>
        <translation>Open a list, read only, beside yours.
Open other list (Ctrl+Shift+O)</translation>
    </message>
    <message>
        <source>Yanınızdaki listeyi kapat.
Diğer listeyi kapat</source>
        <translation>Close the list beside yours.
Close other list</translation>
    </message>
    <message>
        <source>Diğer listede seçili servisleri listenize kopyala.
Listeme kopyala (Ctrl+Shift+C)</source>
        <translation>Copy the services selected in the other list to yours.
Copy to my list (Ctrl+Shift+C)</translation>
    </message>
    <message>
        <source>Seçili uydunun transponderlerini bir tarama tablosundan al.
Transponderleri içe aktar</source>
        <translation>Take the selected satellite&apos;s transponders from a scan table.
Import transponders</translation>
    </message>
    <message>
        <source>Bir tarama tablosundan transponderleriyle yeni uydu ekle.
Tablodan yeni uydu</source>
        <translation>Add a new satellite with its transponders from a scan table.
New satellite from a table</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Seri Port</source>
        <translation>Serial Port</translation>
    </message>
    <message>
        <source>Port Ayarı</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>COM 1</source>
        <translation>COM 1</translation>
    </message>
    <message>
        <source>COM 2</source>
        <translation>COM 2</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>    Auto Detect</source>
        <translation>    Auto Detect</translation>
    </message>
    <message>
        <source>    57,600 Bps</source>
        <translation>    57,600 bit/s</translation>
    </message>
    <message>
        <source>  115,200 Bps</source>
        <translation>  115,200 bit/s</translation>
    </message>
    <message>
        <source>STB düzenleme</source>
        <translation>Favourite Group</translation>
    </message>
    <message>
        <source>Favori Grup İsmi</source>
        <translation>Group name</translation>
    </message>
    <message>
        <source>Servis Tipi</source>
        <translation>Service type</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Radyo</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Tüm Servisler</source>
        <translation>All services</translation>
    </message>
    <message>
        <source>Servis Secin</source>
        <translation>Services in the group</translation>
    </message>
    <message>
        <source>Servis Adı</source>
        <translation>Service Name</translation>
    </message>
    <message>
        <source>Yeni servis adı</source>
        <translation>New name</translation>
    </message>
    <message>
        <source>İçindekiler</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Yeni Uydu girme</source>
        <translation>New Satellite</translation>
    </message>
    <message>
        <source>Uydu İsmi</source>
        <translation>Satellite name</translation>
    </message>
    <message>
        <source>Transponder bilgileri düzenle</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>Frekans</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>Symbolate</source>
        <translation>Symbol rate</translation>
    </message>
    <message>
        <source>Polarite</source>
        <translation>Polarity</translation>
    </message>
    <message>
        <source>Modife</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>KS/s</source>
        <translation>kS/s</translation>
    </message>
    <message>
        <source>Dikey</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Yatay</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Tamam</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Değiştir</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Satellite Data Files(*.std);;All files (*)</source>
        <translation>Satellite data files (*.std);;All files (*)</translation>
    </message>
    <message>
        <source>Yazdıktan sonra doğrula</source>
        <translation>Verify after writing</translation>
    </message>
    <message>
        <source>Üzerine yaz</source>
        <translation>Overwrite</translation>
    </message>
    <message>
        <source>Farklı kaydet…</source>
        <translation>Save As…</translation>
    </message>
    <message>
        <source>Karşılaştır</source>
        <translation>Compare</translation>
    </message>
    <message>
        <source>İptal</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Channel list editor and loader</source>
        <translation>Channel list editor and loader</translation>
    </message>
    <message>
        <source>Yanına al</source>
        <translation>Beside</translation>
    </message>
    <message>
        <source>Yazmadan önce alıcının listesini oku ve yedekle</source>
        <translation>Read and keep the receiver&apos;s list before a write</translation>
    </message>
    <message>
        <source>Yerine koy</source>
        <translation>Replace</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>Separated
Loop Through</source>
        <translation>Separated
Loop Through</translation>
    </message>
    <message>
        <source>TP List</source>
        <translation>Transponders</translation>
    </message>
    <message>
        <source>Uydu İsmi</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>TV Servis Listesi</source>
        <translation>TV Services</translation>
    </message>
    <message>
        <source>Radyo Servis Listesi</source>
        <translation>Radio Services</translation>
    </message>
    <message>
        <source>Fav Servis Listesi</source>
        <translation>Favourite Services</translation>
    </message>
    <message>
        <source>Favori Grup İsmi</source>
        <translation>Favourite group</translation>
    </message>
    <message>
        <source>Özel Servisler</source>
        <translation>Services on this transponder</translation>
    </message>
    <message>
        <source>TV Servisi</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Radyo Servisi</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Tipi</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Üst</source>
        <translation>Hi</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Lo</translation>
    </message>
    <message>
        <source>DiSEqC</source>
        <translation>DiSEqC</translation>
    </message>
    <message>
        <source>SW 12V</source>
        <translation>SW 12V</translation>
    </message>
    <message>
        <source>LNB Gücü</source>
        <translation>LNB power</translation>
    </message>
    <message>
        <source>22 KHz</source>
        <translation>22 kHz</translation>
    </message>
    <message>
        <source>Servis Bilgileri</source>
        <translation>Service Details</translation>
    </message>
    <message>
        <source>Uydu :</source>
        <translation>Satellite:</translation>
    </message>
    <message>
        <source>TP :</source>
        <translation>TP:</translation>
    </message>
    <message>
        <source>CAS</source>
        <translation>CAS</translation>
    </message>
    <message>
        <source>Kilitli</source>
        <translation>Lock</translation>
    </message>
    <message>
        <source>Atla</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>Tuner Numarası</source>
        <translation>Tuner</translation>
    </message>
    <message>
        <source>LNB Bilgileri</source>
        <translation>LNB Settings</translation>
    </message>
    <message>
        <source>Servis ID :</source>
        <translation>Service ID:</translation>
    </message>
    <message>
        <source>PMT :</source>
        <translation>PMT:</translation>
    </message>
    <message>
        <source>PCR :</source>
        <translation>PCR:</translation>
    </message>
    <message>
        <source>VID :</source>
        <translation>Video PID:</translation>
    </message>
    <message>
        <source>AID :</source>
        <translation>Audio PID:</translation>
    </message>
    <message>
        <source>5150 MHz</source>
        <translation>5150 MHz</translation>
    </message>
    <message>
        <source>9750 MHz</source>
        <translation>9750 MHz</translation>
    </message>
    <message>
        <source>10600 MHz</source>
        <translation>10600 MHz</translation>
    </message>
    <message>
        <source>10750 MHz</source>
        <translation>10750 MHz</translation>
    </message>
    <message>
        <source>11475 MHz</source>
        <translation>11475 MHz</translation>
    </message>
    <message>
        <source>9750/10600</source>
        <translation>9750/10600</translation>
    </message>
    <message>
        <source>9750/10700</source>
        <translation>9750/10700</translation>
    </message>
    <message>
        <source>User</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>1 of 4</source>
        <translation>1 of 4</translation>
    </message>
    <message>
        <source>2 of 4</source>
        <translation>2 of 4</translation>
    </message>
    <message>
        <source>3 of 4</source>
        <translation>3 of 4</translation>
    </message>
    <message>
        <source>4 of 4</source>
        <translation>4 of 4</translation>
    </message>
    <message>
        <source>Mini A</source>
        <translation>Mini A</translation>
    </message>
    <message>
        <source>Mini B</source>
        <translation>Mini B</translation>
    </message>
    <message>
        <source>Servis ara (Ctrl+F)</source>
        <translation>Find service (Ctrl+F)</translation>
    </message>
    <message>
        <source>Yatay</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Dikey</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Mhz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>KS/s</source>
        <translation>kS/s</translation>
    </message>
    <message>
        <source>TV Group</source>
        <translation>TV Group</translation>
    </message>
    <message>
        <source>Radio Group</source>
        <translation>Radio Group</translation>
    </message>
    <message>
        <source>  No Service</source>
        <translation>  No Service</translation>
    </message>
</context>
<context>
    <name>Guide</name>
    <message>
        <source>Kullanım kılavuzu</source>
        <translation>User guide</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>dosya okunamıyor</source>
        <translation>the file cannot be read</translation>
    </message>
    <message>
        <source>dosya bir transponder tablosu için çok büyük</source>
        <translation>the file is too large for a transponder table</translation>
    </message>
    <message>
        <source>metin değil, ikili veri içeriyor</source>
        <translation>it is not text: it holds binary data</translation>
    </message>
    <message>
        <source>ne DVBv5 kanal dosyası, ne tek satırlık tarama tablosu, ne satellites.xml</source>
        <translation>it is neither a DVBv5 channel file, a one-line scan table nor a satellites.xml</translation>
    </message>
    <message>
        <source>uydu tablosu değil</source>
        <translation>it is not a satellite table</translation>
    </message>
    <message>
        <source>bozuk ya da yarıda kesilmiş</source>
        <translation>it is damaged or cut short</translation>
    </message>
    <message>
        <source>geçersiz bir sayı içeriyor</source>
        <translation>it holds a value that is not a valid number</translation>
    </message>
    <message>
        <source>varlık (entity) ya da dış belge türü bildiriyor; böyle dosya okunmaz</source>
        <translation>it declares entities or an outside document type; such files are not read</translation>
    </message>
    <message>
        <source>geçerli XML değil</source>
        <translation>it is not well-formed XML</translation>
    </message>
    <message>
        <source>transponder içermiyor</source>
        <translation>it holds no transponder</translation>
    </message>
    <message>
        <source>bu sürüm satellites.xml okuyamaz</source>
        <translation>this build cannot read satellites.xml</translation>
    </message>
    <message>
        <source> (satır %1)</source>
        <translation> (line %1)</translation>
    </message>
    <message>
        <source>Uydu listede yok.</source>
        <translation>The satellite is not in the list.</translation>
    </message>
    <message>
        <source>Sığmıyor: %1 transponder eklenecek, uyduda %2 yer var (uydu başına en çok %3).</source>
        <translation>Does not fit: %1 transponders to add, room for %2 on the satellite (at most %3 a satellite).</translation>
    </message>
    <message>
        <source>Yeni uydu eklenemez: listede en çok %1 uydu olabilir.</source>
        <translation>No satellite can be added: a list holds at most %1.</translation>
    </message>
    <message>
        <source>Ad, alıcının saklayamadığı bir karakter içeriyor.</source>
        <translation>The name has a character the receiver cannot store.</translation>
    </message>
    <message>
        <source>Ad en çok %1 karakter olabilir.</source>
        <translation>The name may have at most %1 characters.</translation>
    </message>
    <message>
        <source>Ad en az 2 karakter olmalı.</source>
        <translation>The name needs at least 2 characters.</translation>
    </message>
    <message>
        <source>Bu adda bir uydu zaten var.</source>
        <translation>A satellite of this name exists already.</translation>
    </message>
    <message>
        <source>Tablodan alınabilecek transponder yok; transpondersiz uydu kaydedilmez.</source>
        <translation>The table has no transponder that can be taken; a satellite without transponders is not kept.</translation>
    </message>
    <message>
        <source>yeni</source>
        <translation>new</translation>
    </message>
    <message>
        <source>zaten var (%1. transponder)</source>
        <translation>already present (transponder %1)</translation>
    </message>
    <message>
        <source>zaten var (tablonun %1. satırı)</source>
        <translation>already present (as entry %1 of the table)</translation>
    </message>
    <message>
        <source>zaten var (%1. transponder), sembol oranı %2 → %3</source>
        <translation>already present (transponder %1), symbol rate %2 → %3</translation>
    </message>
    <message>
        <source>alınmadı: DVB-S2</source>
        <translation>not taken: DVB-S2</translation>
    </message>
    <message>
        <source>reddedildi: frekans %1–%2 MHz dışında</source>
        <translation>refused: frequency outside %1–%2 MHz</translation>
    </message>
    <message>
        <source>reddedildi: sembol oranı %1–%2 kS/s dışında</source>
        <translation>refused: symbol rate outside %1–%2 kS/s</translation>
    </message>
    <message>
        <source>; sol dairesel, yatay alındı</source>
        <translation>; circular left, taken as horizontal</translation>
    </message>
    <message>
        <source>; sağ dairesel, dikey alındı</source>
        <translation>; circular right, taken as vertical</translation>
    </message>
    <message>
        <source>Transponderleri içe aktar</source>
        <translation>Import transponders</translation>
    </message>
    <message>
        <source>Tablodan yeni uydu</source>
        <translation>New satellite from a table</translation>
    </message>
    <message>
        <source>Uydu: %1</source>
        <translation>Satellite: %1</translation>
    </message>
    <message>
        <source>Süz</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Kurulu tarama tabloları:</source>
        <translation>Installed scan tables:</translation>
    </message>
    <message>
        <source>Dosya seç…</source>
        <translation>Choose file…</translation>
    </message>
    <message>
        <source>Tablo:</source>
        <translation>Table:</translation>
    </message>
    <message>
        <source>XML dosyasındaki uydu:</source>
        <translation>Satellite in the XML file:</translation>
    </message>
    <message>
        <source>Yeni uydunun adı:</source>
        <translation>New satellite&apos;s name:</translation>
    </message>
    <message>
        <source>Sembol oranlarını güncelle</source>
        <translation>Update symbol rates</translation>
    </message>
    <message>
        <source>DVB-S2 transponderlerini de al</source>
        <translation>Take DVB-S2 transponders too</translation>
    </message>
    <message>
        <source>Bu ailenin alıcıları DVB-S2 yayınları açamayabilir.</source>
        <translation>Receivers of this family may not tune DVB-S2 transponders.</translation>
    </message>
    <message>
        <source>Frekans (MHz)</source>
        <translation>Frequency (MHz)</translation>
    </message>
    <message>
        <source>Pol.</source>
        <translation>Pol.</translation>
    </message>
    <message>
        <source>Sembol oranı (kS/s)</source>
        <translation>Symbol rate (kS/s)</translation>
    </message>
    <message>
        <source>Sistem</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Sonuç</source>
        <translation>Outcome</translation>
    </message>
    <message>
        <source>(kurulu tablo yok: dtv-scan-tables paketi kurar)</source>
        <translation>(no table installed: the dtv-scan-tables package installs them)</translation>
    </message>
    <message>
        <source>Tablo okunamadı: %1</source>
        <translation>The table cannot be read: %1</translation>
    </message>
    <message>
        <source>%1 yeni, %2 zaten var (%3 sembol oranı güncellenir), %4 DVB-S2 alınmadı, %5 reddedildi.</source>
        <translation>%1 new, %2 already present (%3 symbol rates updated), %4 DVB-S2 not taken, %5 refused.</translation>
    </message>
    <message>
        <source>Uyduda olup tabloda olmayan %1 transponder korunur.</source>
        <translation>%1 transponders of the satellite are not in the table and are kept.</translation>
    </message>
    <message>
        <source>Sol</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Sağ</source>
        <translation>Right</translation>
    </message>
</context>
<context>
    <name>ListOutput</name>
    <message>
        <source>Dışa aktar</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Dosya ile karşılaştır</source>
        <translation>Compare with file</translation>
    </message>
    <message>
        <source>Adsız liste</source>
        <translation>Untitled list</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>ad</source>
        <translation>name</translation>
    </message>
    <message>
        <source>uydu</source>
        <translation>satellite</translation>
    </message>
    <message>
        <source>frekans</source>
        <translation>frequency</translation>
    </message>
    <message>
        <source>polarizasyon</source>
        <translation>polarisation</translation>
    </message>
    <message>
        <source>sembol oranı</source>
        <translation>symbol rate</translation>
    </message>
    <message>
        <source>servis kimliği</source>
        <translation>service id</translation>
    </message>
    <message>
        <source>görüntü PID</source>
        <translation>video PID</translation>
    </message>
    <message>
        <source>ses PID</source>
        <translation>audio PID</translation>
    </message>
    <message>
        <source>PCR PID</source>
        <translation>PCR PID</translation>
    </message>
    <message>
        <source>PMT PID</source>
        <translation>PMT PID</translation>
    </message>
    <message>
        <source>şifreli</source>
        <translation>scrambled</translation>
    </message>
    <message>
        <source>kilitli</source>
        <translation>locked</translation>
    </message>
    <message>
        <source>atla</source>
        <translation>skip</translation>
    </message>
    <message>
        <source>yok</source>
        <translation>none</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Radyo</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>%1: %2 ikisinde de, %3 yalnız A&apos;da, %4 yalnız B&apos;de, %5 yer değiştirdi, %6 değişti</source>
        <translation>%1: %2 in both, %3 only in A, %4 only in B, %5 moved, %6 changed</translation>
    </message>
    <message>
        <source>eklendi: %1</source>
        <translation>added: %1</translation>
    </message>
    <message>
        <source>çıkarıldı: %1</source>
        <translation>removed: %1</translation>
    </message>
    <message>
        <source>sırası değişti: %1</source>
        <translation>reordered: %1</translation>
    </message>
    <message>
        <source>Favori grupları</source>
        <translation>Favourite groups</translation>
    </message>
    <message>
        <source>Uydular</source>
        <translation>Satellites</translation>
    </message>
    <message>
        <source>Transponderler</source>
        <translation>Transponders</translation>
    </message>
    <message>
        <source>%1: %2 ikisinde de, %3 yalnız A&apos;da, %4 yalnız B&apos;de, %5 değişti</source>
        <translation>%1: %2 in both, %3 only in A, %4 only in B, %5 changed</translation>
    </message>
    <message>
        <source>Düzenlediğiniz liste</source>
        <translation>The list you are editing</translation>
    </message>
    <message>
        <source>Diskteki dosya: %1</source>
        <translation>File on disk: %1</translation>
    </message>
    <message>
        <source>evet</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>hayır</source>
        <translation>no</translation>
    </message>
</context>
<context>
    <name>ListPrint</name>
    <message>
        <source>TV Servisi</source>
        <translation>TV Services</translation>
    </message>
    <message>
        <source>Radyo Servisi</source>
        <translation>Radio Services</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Ad</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Uydu</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>Frekans</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>SID</source>
        <translation>SID</translation>
    </message>
    <message>
        <source>CAS</source>
        <translation>CAS</translation>
    </message>
    <message>
        <source>Kilitli</source>
        <translation>Locked</translation>
    </message>
    <message>
        <source>Atla</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>(servis yok)</source>
        <translation>(no services)</translation>
    </message>
    <message>
        <source>Tablo</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Sıra</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>(boş)</source>
        <translation>(empty)</translation>
    </message>
    <message>
        <source>%1 TV servisi (bu çıktıda yok)</source>
        <translation>%1 TV services (not in this print)</translation>
    </message>
    <message>
        <source>%1 radyo servisi (bu çıktıda yok)</source>
        <translation>%1 radio services (not in this print)</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Radyo</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>%1 (devam)</source>
        <translation>%1 (continued)</translation>
    </message>
    <message>
        <source>Sayfa %1 / %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>Tarih: %1    Model: %2 (%3)</source>
        <translation>Date: %1    Model: %2 (%3)</translation>
    </message>
    <message>
        <source>TV: %1 servis    Radyo: %2 servis    Favori grup: %3</source>
        <translation>TV: %1 services    Radio: %2 services    Favourite groups: %3</translation>
    </message>
    <message>
        <source>Favori Gruplar</source>
        <translation>Favourite Groups</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Dosya</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Aç...	Ctrl+O</source>
        <translation>&amp;Open...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Kaydet	Ctrl+S</source>
        <translation>&amp;Save	Ctrl+S</translation>
    </message>
    <message>
        <source>Farklı/Kaydet</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>Çı&amp;kış</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Seri</source>
        <translation>Se&amp;rial</translation>
    </message>
    <message>
        <source>&amp;Uydudan yükle	Ctrl+U</source>
        <translation>&amp;Read from receiver	Ctrl+U</translation>
    </message>
    <message>
        <source>&amp;Uyduya yükle	Ctrl+D</source>
        <translation>&amp;Write to receiver	Ctrl+D</translation>
    </message>
    <message>
        <source>Seri Port Ayarı	Ctrl+P</source>
        <translation>Serial &amp;Port Settings...	Ctrl+P</translation>
    </message>
    <message>
        <source>&amp;Göz At</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Uydu Bilgileri	F1</source>
        <translation>Satellites	F1</translation>
    </message>
    <message>
        <source>TV Servisi	F2</source>
        <translation>TV Services	F2</translation>
    </message>
    <message>
        <source>Radyo Servisi	F3</source>
        <translation>Radio Services	F3</translation>
    </message>
    <message>
        <source>Favori Grup	F4</source>
        <translation>Favourite Groups	F4</translation>
    </message>
    <message>
        <source>F&amp;onksiyonlar</source>
        <translation>F&amp;unctions</translation>
    </message>
    <message>
        <source>Geri al	Ctrl+Z</source>
        <translation>Undo	Ctrl+Z</translation>
    </message>
    <message>
        <source>Yinele	Ctrl+Y</source>
        <translation>Redo	Ctrl+Y</translation>
    </message>
    <message>
        <source>Uydu,TP</source>
        <translation>Satellite, TP</translation>
    </message>
    <message>
        <source>Yeni Uydu	Alt+S</source>
        <translation>New Satellite...	Alt+S</translation>
    </message>
    <message>
        <source>Uydu Silme</source>
        <translation>Delete Satellite</translation>
    </message>
    <message>
        <source>Yeni Tp yerleştir	Alt+T</source>
        <translation>New Transponder...	Alt+T</translation>
    </message>
    <message>
        <source>TP. Silme</source>
        <translation>Delete Transponder</translation>
    </message>
    <message>
        <source>TV Servisi</source>
        <translation>TV Services</translation>
    </message>
    <message>
        <source>Servis Sİlme</source>
        <translation>Delete Service</translation>
    </message>
    <message>
        <source>Taşıma</source>
        <translation>Sort</translation>
    </message>
    <message>
        <source>Alfabetik</source>
        <translation>Alphabetically</translation>
    </message>
    <message>
        <source>Şifreli den şifresize</source>
        <translation>Scrambled First</translation>
    </message>
    <message>
        <source>FAV to NoFAV</source>
        <translation>Favourites First</translation>
    </message>
    <message>
        <source>Uydu Adı</source>
        <translation>By Satellite Name</translation>
    </message>
    <message>
        <source>Radyo Servisi</source>
        <translation>Radio Services</translation>
    </message>
    <message>
        <source>Servis Silme</source>
        <translation>Delete Service</translation>
    </message>
    <message>
        <source>Taşı</source>
        <translation>Sort</translation>
    </message>
    <message>
        <source>Şifreli den Şifresize</source>
        <translation>Scrambled First</translation>
    </message>
    <message>
        <source>Fav&amp;Grup</source>
        <translation>Fav&amp;ourite Groups</translation>
    </message>
    <message>
        <source>Yeni Favori Grup Yarat	Alt+A</source>
        <translation>New Favourite Group...	Alt+A</translation>
    </message>
    <message>
        <source>Şimdiki Fav.Grubu Sil	Alt+D</source>
        <translation>Delete Current Group	Alt+D</translation>
    </message>
    <message>
        <source>Şimdiki Fav.Grubu düzenle	Alt+E</source>
        <translation>Edit Current Group...	Alt+E</translation>
    </message>
    <message>
        <source>Servis ara	Ctrl+F</source>
        <translation>Find Service	Ctrl+F</translation>
    </message>
    <message>
        <source>Sonraki çift servis	F7</source>
        <translation>Next Duplicate Service	F7</translation>
    </message>
    <message>
        <source>Referans listeden sırala…</source>
        <translation>Reorder Like a Reference List…</translation>
    </message>
    <message>
        <source>&amp;Yardım</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Dil / Language</source>
        <translation>Dil / Language</translation>
    </message>
    <message>
        <source>Türkçe</source>
        <translation>Türkçe</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Popup Menu 1</source>
        <translation>Service List</translation>
    </message>
    <message>
        <source>Kes</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Kopyala</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Yapıştır</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>İsim değiş</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Değişiklik</source>
        <translation>Sort</translation>
    </message>
    <message>
        <source>ŞİF den Şifresiz</source>
        <translation>Scrambled First</translation>
    </message>
    <message>
        <source>Fav dan NoFav</source>
        <translation>Favourites First</translation>
    </message>
    <message>
        <source>Uydu İsmi</source>
        <translation>By Satellite Name</translation>
    </message>
    <message>
        <source>Popup Menu 2</source>
        <translation>Favourite List</translation>
    </message>
    <message>
        <source>Yeni fav grup yap</source>
        <translation>New Favourite Group</translation>
    </message>
    <message>
        <source>Şimdiki fav grubu hazırla</source>
        <translation>Edit Current Group</translation>
    </message>
    <message>
        <source>Şimdiki fav grubu sil</source>
        <translation>Delete Current Group</translation>
    </message>
    <message>
        <source>Dışa aktar…</source>
        <translation>Export…</translation>
    </message>
    <message>
        <source>Yazdır…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Dosya ile karşılaştır…</source>
        <translation>Compare with file…</translation>
    </message>
    <message>
        <source>Kullanım kılavuzu	Shift+F1</source>
        <translation>User guide	Shift+F1</translation>
    </message>
    <message>
        <source>Konuma taşı…	Ctrl+G</source>
        <translation>Move to Position…	Ctrl+G</translation>
    </message>
    <message>
        <source>Favori gruba ekle</source>
        <translation>Add to Favourite Group</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>Tablo	F5</source>
        <translation>Table	F5</translation>
    </message>
    <message>
        <source>Yedekler…</source>
        <translation>Backups…</translation>
    </message>
    <message>
        <source>Özgün metinler</source>
        <translation>Original texts</translation>
    </message>
    <message>
        <source>Tovanel &amp;hakkında</source>
        <translation>&amp;About Tovanel</translation>
    </message>
    <message>
        <source>Diğer listeyi aç…	Ctrl+Shift+O</source>
        <translation>Open other list…	Ctrl+Shift+O</translation>
    </message>
    <message>
        <source>Diğer listeyi kapat</source>
        <translation>Close other list</translation>
    </message>
    <message>
        <source>Listeme kopyala	Ctrl+Shift+C</source>
        <translation>Copy to my list	Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>Toplu yeniden adlandır…	Ctrl+H</source>
        <translation>Rename many…	Ctrl+H</translation>
    </message>
    <message>
        <source>Transponderleri içe aktar…</source>
        <translation>Import transponders…</translation>
    </message>
    <message>
        <source>Tablodan yeni uydu…</source>
        <translation>New satellite from a table…</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>STB application version is too old.<byte value="xd"/><byte value="xd"/>Change STB Application program.</source>
        <translation>The receiver&apos;s software is too old.<byte value="xd"/><byte value="xd"/>Update the receiver&apos;s software.</translation>
    </message>
    <message>
        <source>This Information cannot be downloaded<byte value="xd"/><byte value="xd"/>to Non Positioner Model!</source>
        <translation>This list cannot be written<byte value="xd"/><byte value="xd"/>to a receiver without a positioner!</translation>
    </message>
    <message>
        <source>This Information cannot be downloaded<byte value="xd"/><byte value="xd"/>to Non Twin-Tuner Model!</source>
        <translation>This list cannot be written<byte value="xd"/><byte value="xd"/>to a receiver without twin tuners!</translation>
    </message>
    <message>
        <source>This Information cannot be downloaded<byte value="xd"/><byte value="xd"/>to Specialized Model!</source>
        <translation>This list cannot be written<byte value="xd"/><byte value="xd"/>to a specialised model!</translation>
    </message>
    <message>
        <source>Settop Box Information Downloading has failed!<byte value="xd"/><byte value="xd"/>Retry Download!</source>
        <translation>Writing the list to the receiver failed!<byte value="xd"/><byte value="xd"/>Please try again.</translation>
    </message>
    <message>
        <source>Settop Box Information Successfully Downloaded!<byte value="xd"/><byte value="xd"/>Reboot Settop Box!</source>
        <translation>The list was written to the receiver.<byte value="xd"/><byte value="xd"/>Restart the receiver.</translation>
    </message>
    <message>
        <source>STB Information reading fail.<byte value="xd"/><byte value="xd"/>Check the serial port and STB application version.</source>
        <translation>Reading from the receiver failed.<byte value="xd"/><byte value="xd"/>Check the serial port and the receiver&apos;s software version.</translation>
    </message>
    <message>
        <source>This Application Cannot Support NVOD!

Upgrade Firmware!</source>
        <translation>The receiver&apos;s software does not support NVOD!

Update its firmware.</translation>
    </message>
    <message>
        <source>Not Satellite Data File!</source>
        <translation>This is not a satellite data file!</translation>
    </message>
    <message>
        <source>New Version of Satellite Data File!

Please Upgrade Tovanel.</source>
        <translation>The satellite data file has a newer version!

Please update Tovanel.</translation>
    </message>
    <message>
        <source>This File is too old version.

NVOD Information is empty.</source>
        <translation>This file has an old version.

It holds no NVOD information.</translation>
    </message>
    <message>
        <source>Cannot Create or Open File!</source>
        <translation>Cannot create or open the file!</translation>
    </message>
    <message>
        <source>Cannot open the satellite data file.</source>
        <translation>Cannot open the satellite data file.</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <translation>no such file or folder</translation>
    </message>
    <message>
        <source>no permission to use it</source>
        <translation>no permission to use it</translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation>is a folder</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>Damaged Satellite Data File!</source>
        <translation>Damaged satellite data file!</translation>
    </message>
    <message>
        <source>Cannot add more satellite!</source>
        <translation>No more satellites can be added!</translation>
    </message>
    <message>
        <source>Same Satellite Name is exist!</source>
        <translation>A satellite with this name already exists!</translation>
    </message>
    <message>
        <source>Satellite Name is too short!</source>
        <translation>The satellite name is too short!</translation>
    </message>
    <message>
        <source>Delete Satellite?</source>
        <translation>Delete the satellite?</translation>
    </message>
    <message>
        <source>One or more TV/Radio services use this sat info.
Want to continue?</source>
        <translation>One or more TV or radio services use this satellite.
Do you want to continue?</translation>
    </message>
    <message>
        <source>Delete TP information?</source>
        <translation>Delete the transponder?</translation>
    </message>
    <message>
        <source>One or more TV/Radio services use this TP info.
Want to continue?</source>
        <translation>One or more TV or radio services use this transponder.
Do you want to continue?</translation>
    </message>
    <message>
        <source>Delete Current information?</source>
        <translation>Discard the current list?</translation>
    </message>
    <message>
        <source>Save changes?</source>
        <translation>Save changes?</translation>
    </message>
    <message>
        <source>STB Information reading fail.<byte value="xd"/><byte value="xd"/>Memory allocation error occurred. Please Retry.</source>
        <translation>Reading from the receiver failed.<byte value="xd"/><byte value="xd"/>Out of memory. Please try again.</translation>
    </message>
    <message>
        <source>STB Information reading fail.<byte value="xd"/><byte value="xd"/>Time Out! Please Retry.</source>
        <translation>Reading from the receiver failed.<byte value="xd"/><byte value="xd"/>The receiver did not answer in time. Please try again.</translation>
    </message>
    <message>
        <source>STB Information reading fail.<byte value="xd"/><byte value="xd"/>CRC Error occurred. Please Retry.</source>
        <translation>Reading from the receiver failed.<byte value="xd"/><byte value="xd"/>A block arrived damaged (CRC error). Please try again.</translation>
    </message>
    <message>
        <source>Have no STB information.</source>
        <translation>There is no list to write.</translation>
    </message>
    <message>
        <source>STB Information Downloading fail.<byte value="xd"/><byte value="xd"/>Check the serial port and STB application version.</source>
        <translation>Writing to the receiver failed.<byte value="xd"/><byte value="xd"/>Check the serial port and the receiver&apos;s software version.</translation>
    </message>
    <message>
        <source>fail to create progress</source>
        <translation>Cannot show the progress.</translation>
    </message>
    <message>
        <source>Delete This Service?</source>
        <translation>Delete this service?</translation>
    </message>
    <message>
        <source>Delete Current TV Service?</source>
        <translation>Delete the selected TV service?</translation>
    </message>
    <message>
        <source>Delete Current Radio Service?</source>
        <translation>Delete the selected radio service?</translation>
    </message>
    <message>
        <source>Cannot add more Favorite Group Information!</source>
        <translation>No more favourite groups can be added!</translation>
    </message>
    <message>
        <source>Favorite Group Name is needed!</source>
        <translation>The favourite group needs a name!</translation>
    </message>
    <message>
        <source>Same Group Name exist!</source>
        <translation>A group with this name already exists!</translation>
    </message>
    <message>
        <source>Favorite Group entry is empty.</source>
        <translation>There are no favourite groups.</translation>
    </message>
    <message>
        <source>Favorite Group name is too Long!</source>
        <translation>The favourite group name is too long!</translation>
    </message>
    <message>
        <source>Cannot insert more service!</source>
        <translation>No more services can be added to this group!</translation>
    </message>
    <message>
        <source>Cannot Change Service Type</source>
        <translation>The service type cannot be changed while the group holds services.</translation>
    </message>
    <message>
        <source>Delete %s&apos;s group information?</source>
        <translation>Delete the group &quot;%s&quot;?</translation>
    </message>
    <message>
        <source>Delete This Favorite Item?</source>
        <translation>Remove this service from the group?</translation>
    </message>
    <message>
        <source>Service Name is too long.</source>
        <translation>The service name is too long.</translation>
    </message>
    <message>
        <source>Service Index is too big!</source>
        <translation>The position is too large!</translation>
    </message>
    <message>
        <source>Service Index is too small!</source>
        <translation>The position is too small!</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 already exists.
Do you want to replace it?</translation>
    </message>
    <message>
        <source>Çift kayıtlı servis bulunamadı.</source>
        <translation>No service is stored twice.</translation>
    </message>
    <message>
        <source>Favori gruplar da referans listeden alınsın mı?<byte value="xd"/><byte value="xd"/>Hayır: bu listenin kendi favori grupları kalır.</source>
        <translation>Take the favourite groups from the reference list as well?<byte value="xd"/><byte value="xd"/>No: this list keeps its own favourite groups.</translation>
    </message>
    <message>
        <source>A transfer with the receiver is running.<byte value="xd"/><byte value="xd"/>Wait until it has ended.</source>
        <translation>A transfer with the receiver is running.<byte value="xd"/><byte value="xd"/>Wait until it has ended.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Please enter an integer.</translation>
    </message>
    <message>
        <source>Please enter a positive integer.</source>
        <translation>Please enter a positive integer.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Please enter an integer between %1 and %2.</translation>
    </message>
    <message>
        <source>Delete These %d Services?</source>
        <translation>Delete These %d Services?</translation>
    </message>
    <message>
        <source>The group is full: %d of the selected services were added.</source>
        <translation>The group is full: %d of the selected services were added.</translation>
    </message>
    <message>
        <source>Delete These %d Favorite Items?</source>
        <translation>Delete These %d Favorite Items?</translation>
    </message>
    <message>
        <source>TV: %1 eşleşti (%2 adla), %3 yeni, referanstan %4 bulunamadı.<byte value="xd"/>Radyo: %5 eşleşti (%6 adla), %7 yeni, referanstan %8 bulunamadı.</source>
        <translation>TV: %1 matched (%2 by name), %3 new, %4 of the reference not found.<byte value="xd"/>Radio: %5 matched (%6 by name), %7 new, %8 of the reference not found.</translation>
    </message>
    <message>
        <source>Yedek alınamadı: %1 Yine de kaydedilsin mi?</source>
        <translation>The backup could not be written: %1 Save anyway?</translation>
    </message>
    <message>
        <source>Kaydedilmemiş değişiklikler bulundu (%1). Geri yüklensin mi?</source>
        <translation>Unsaved changes from %1 were found. Restore them?</translation>
    </message>
    <message>
        <source>Alıcıdaki liste yazılan listeden farklı: %1.

Alıcıdan okunan liste yedek olarak saklandı: %2</source>
        <translation>The receiver&apos;s list differs from the list written: %1.

The list read back from the receiver was kept as a backup: %2</translation>
    </message>
    <message>
        <source>Liste yazıldı, ancak doğrulamak için alıcıdan geri okunamadı.</source>
        <translation>The list was written, but it could not be read back from the receiver to verify it.</translation>
    </message>
    <message>
        <source>Alıcının listesi yedeklenemedi: %1</source>
        <translation>The receiver&apos;s list could not be backed up: %1</translation>
    </message>
    <message>
        <source>Kaydedilmemiş değişiklikler yedeklere taşınamadı: %1</source>
        <translation>The unsaved changes could not be moved into the backups: %1</translation>
    </message>
    <message>
        <source>Yedek okunamadı: %1</source>
        <translation>The backup could not be read: %1</translation>
    </message>
    <message>
        <source>Dosya siz açtıktan sonra değişti: %1

Diskteki dosyanın üzerine yazılsın mı?</source>
        <translation>The file changed since you opened it: %1

Overwrite the file on disk?</translation>
    </message>
    <message>
        <source>Dosya siz açtıktan sonra değişti: %1

Diskteki hâli yeniden yüklensin mi?</source>
        <translation>The file changed since you opened it: %1

Load it again as it is on disk?</translation>
    </message>
    <message>
        <source>Liste alıcıya yazıldı ve geri okunarak doğrulandı.

Alıcıyı yeniden başlatın.</source>
        <translation>The list was written to the receiver and verified by reading it back.

Restart the receiver.</translation>
    </message>
    <message>
        <source>Damaged Satellite Data File!

The file ends inside its header.</source>
        <translation>Damaged satellite data file!

The file ends inside its header.</translation>
    </message>
    <message>
        <source>Damaged Satellite Data File!

The file is %1 bytes long; it is cut short.</source>
        <translation>Damaged satellite data file!

The file is %1 bytes long; it is cut short.</translation>
    </message>
    <message>
        <source>Damaged Satellite Data File!

The file is %1 bytes long; its NVOD tables are cut short.</source>
        <translation>Damaged satellite data file!

The file is %1 bytes long; its NVOD tables are cut short.</translation>
    </message>
    <message>
        <source>Damaged Satellite Data File!

The file cannot be loaded: it holds %1 TV services, more than %2.</source>
        <translation>Damaged satellite data file!

The file cannot be loaded: it holds %1 TV services, more than %2.</translation>
    </message>
    <message>
        <source>Damaged Satellite Data File!

The file cannot be loaded: it holds %1 radio services, more than %2.</source>
        <translation>Damaged satellite data file!

The file cannot be loaded: it holds %1 radio services, more than %2.</translation>
    </message>
    <message>
        <source>Damaged Satellite Data File!

The file cannot be loaded: satellite %1 has %2 transponders, more than %3.</source>
        <translation>Damaged satellite data file!

The file cannot be loaded: satellite %1 has %2 transponders, more than %3.</translation>
    </message>
    <message>
        <source>Damaged Satellite Data File!

The file cannot be loaded: it holds %1 favourite groups, more than %2.</source>
        <translation>Damaged satellite data file!

The file cannot be loaded: it holds %1 favourite groups, more than %2.</translation>
    </message>
    <message>
        <source>Damaged Satellite Data File!

The file cannot be loaded: favourite group %1 has %2 entries, more than %3.</source>
        <translation>Damaged satellite data file!

The file cannot be loaded: favourite group %1 has %2 entries, more than %3.</translation>
    </message>
    <message>
        <source>Hiçbir şey kopyalanmadı, çünkü sığmıyor:<byte value="xd"/><byte value="xd"/>%1</source>
        <translation>Nothing was copied, because it does not fit:<byte value="xd"/><byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>%5: kopyalanacak %1 servis, yer %2 (%3 / %4 dolu)</source>
        <translation>%5: %1 services to copy, room for %2 (%3 of %4 used)</translation>
    </message>
    <message>
        <source>Uydular: eklenecek %1 uydu, yer %2 (%3 / %4 dolu)</source>
        <translation>Satellites: %1 to add, room for %2 (%3 of %4 used)</translation>
    </message>
    <message>
        <source>%5 uydusu: eklenecek %1 transponder, yer %2 (%3 / %4 dolu)</source>
        <translation>Satellite %5: %1 transponders to add, room for %2 (%3 of %4 used)</translation>
    </message>
    <message>
        <source>Favori gruplar: eklenecek %1 grup, yer %2 (%3 / %4 dolu)</source>
        <translation>Favourite groups: %1 to add, room for %2 (%3 of %4 used)</translation>
    </message>
    <message>
        <source>%5 favori grubu: eklenecek %1 servis, yer %2 (%3 / %4 dolu)</source>
        <translation>Favourite group %5: %1 services to add, room for %2 (%3 of %4 used)</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Radyo</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>%1 bir klasör; liste onun yerine kaydedilemez.

Başka bir adla kaydedilsin mi?</source>
        <translation>%1 is a folder; the list cannot be saved in its place.

Save it under another name?</translation>
    </message>
    <message>
        <source>%1: no such device.</source>
        <translation>%1: no such device.</translation>
    </message>
    <message>
        <source>%1: permission denied. Serial devices belong to the dialout group: add yourself (sudo usermod -aG dialout $USER) and log in again.</source>
        <translation>%1: permission denied. Serial devices belong to the dialout group: add yourself (sudo usermod -aG dialout $USER) and log in again.</translation>
    </message>
    <message>
        <source>%1: busy; another program is using it.</source>
        <translation>%1: busy; another program is using it.</translation>
    </message>
    <message>
        <source>%1: not a serial device.</source>
        <translation>%1: not a serial device.</translation>
    </message>
    <message>
        <source>Alıcının listesi okunamadı; alıcıya hiçbir şey yazılmadı.</source>
        <translation>The receiver&apos;s list could not be read; nothing was written to the receiver.</translation>
    </message>
    <message>
        <source>Alıcının listesi yedeklenemedi: %1 Alıcıya hiçbir şey yazılmadı.</source>
        <translation>The receiver&apos;s list could not be kept: %1 Nothing was written to the receiver.</translation>
    </message>
    <message>
        <source>Servisler listenize kopyalanamadı: %1 Alıcıya hiçbir şey yazılmadı.</source>
        <translation>The services could not be copied into your list: %1 Nothing was written to the receiver.</translation>
    </message>
    <message>
        <source>Cihazdaki liste açık listenin yerine mi geçsin, yanına mı alınsın?</source>
        <translation>Should the receiver&apos;s list replace the open list, or go beside it?</translation>
    </message>
    <message>
        <source>%1: no such port. The ports present: %2.</source>
        <translation>%1: no such port. The ports present: %2.</translation>
    </message>
    <message>
        <source>%1: no such port. Windows reports no COM port.</source>
        <translation>%1: no such port. Windows reports no COM port.</translation>
    </message>
    <message>
        <source>%1: the port does not offer this speed.</source>
        <translation>%1: the port does not offer this speed.</translation>
    </message>
    <message>
        <source>%1: cannot open the port (%2).</source>
        <translation>%1: cannot open the port (%2).</translation>
    </message>
    <message>
        <source>%1: cannot set the line speed and framing (%2).</source>
        <translation>%1: cannot set the line speed and framing (%2).</translation>
    </message>
    <message>
        <source>%1: cannot set the port&apos;s time-outs (%2).</source>
        <translation>%1: cannot set the port&apos;s time-outs (%2).</translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <source>Normal Model</source>
        <translation>Normal Model</translation>
    </message>
    <message>
        <source>Positioner Model</source>
        <translation>Positioner Model</translation>
    </message>
    <message>
        <source>Twin-Tuner PVR Model</source>
        <translation>Twin-Tuner PVR Model</translation>
    </message>
    <message>
        <source>Single-Tuner PVR Model</source>
        <translation>Single-Tuner PVR Model</translation>
    </message>
</context>
<context>
    <name>OtherList</name>
    <message>
        <source>Diğer liste: %1</source>
        <translation>Other list: %1</translation>
    </message>
    <message>
        <source>cihazdan okunan liste</source>
        <translation>list read from the receiver</translation>
    </message>
    <message>
        <source>Servis ara</source>
        <translation>Search services</translation>
    </message>
    <message>
        <source>Sadece bende olmayanlar</source>
        <translation>Only what mine lacks</translation>
    </message>
    <message>
        <source>Servis</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Listemde yok</source>
        <translation>Not in my list</translation>
    </message>
    <message>
        <source>Listemde var</source>
        <translation>In my list</translation>
    </message>
    <message>
        <source>Listemde başka değerlerle var: %1</source>
        <translation>In my list with other values: %1</translation>
    </message>
    <message>
        <source>ad</source>
        <translation>name</translation>
    </message>
    <message>
        <source>PMT PID</source>
        <translation>PMT PID</translation>
    </message>
    <message>
        <source>PCR PID</source>
        <translation>PCR PID</translation>
    </message>
    <message>
        <source>video PID</source>
        <translation>video PID</translation>
    </message>
    <message>
        <source>ses PID</source>
        <translation>audio PID</translation>
    </message>
    <message>
        <source>şifreli</source>
        <translation>scrambled</translation>
    </message>
    <message>
        <source>%1 bende yok, %2 var, %3 başka değerlerle var</source>
        <translation>%1 not in mine, %2 in mine, %3 in mine with other values</translation>
    </message>
    <message>
        <source>%1 favori grup</source>
        <translation>%1 favourite groups</translation>
    </message>
    <message>
        <source>%1 (%2 servis)</source>
        <translation>%1 (%2 services)</translation>
    </message>
    <message>
        <source>Listeme kopyala</source>
        <translation>Copy to my list</translation>
    </message>
    <message>
        <source>Yine de kopyala</source>
        <translation>Copy anyway</translation>
    </message>
    <message>
        <source>Değerleri al</source>
        <translation>Take values</translation>
    </message>
    <message>
        <source>Adı da al</source>
        <translation>Name too</translation>
    </message>
    <message>
        <source>Grubu kopyala</source>
        <translation>Copy group</translation>
    </message>
    <message>
        <source>Eksik servisleri de kopyala</source>
        <translation>Copy missing services too</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Download to SetTopBox</source>
        <translation>Writing to the receiver</translation>
    </message>
    <message>
        <source>Cihazdan Blg.Aliyor..</source>
        <translation>Reading from the receiver..</translation>
    </message>
    <message>
        <source>Alıcının listesi yedekleniyor</source>
        <translation>Keeping the receiver&apos;s list</translation>
    </message>
</context>
<context>
    <name>Rename</name>
    <message>
        <source>Desende %1. grup yok</source>
        <translation>The pattern has no group %1</translation>
    </message>
    <message>
        <source>Desendeki %1 hiçbir adda bulunamaz</source>
        <translation>The pattern holds %1, which no name can hold</translation>
    </message>
    <message>
        <source>Açılan ve kapanan parantezler eşleşmiyor</source>
        <translation>A ( without its ) or a ) without its (</translation>
    </message>
    <message>
        <source>[ kapanmamış</source>
        <translation>A [ without its ]</translation>
    </message>
    <message>
        <source>{ } içindeki sayı geçersiz</source>
        <translation>A count in { } that is not valid</translation>
    </message>
    <message>
        <source>Aralığın sonu başından önce geliyor</source>
        <translation>A range whose end comes before its start</translation>
    </message>
    <message>
        <source>Bilinmeyen kaçış dizisi ya da sonda \</source>
        <translation>An unknown escape or a \ at the end</translation>
    </message>
    <message>
        <source>*, +, ? ya da { önünde tekrarlanacak bir şey yok</source>
        <translation>A *, +, ? or { with nothing before it to repeat</translation>
    </message>
    <message>
        <source>Desen geçersiz</source>
        <translation>The pattern is not valid</translation>
    </message>
    <message>
        <source>%1 alıcıda saklanamaz</source>
        <translation>The receiver cannot store %1</translation>
    </message>
    <message>
        <source>Ad boş kalır</source>
        <translation>The name would be empty</translation>
    </message>
    <message>
        <source>%1 baytta kesildi</source>
        <translation>Cut at %1 bytes</translation>
    </message>
    <message>
        <source>Bu ad başka bir serviste de var</source>
        <translation>Another service has this name too</translation>
    </message>
    <message>
        <source>Konum</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Eski ad</source>
        <translation>Old name</translation>
    </message>
    <message>
        <source>Yeni ad</source>
        <translation>New name</translation>
    </message>
    <message>
        <source>Not</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Toplu yeniden adlandır</source>
        <translation>Rename many</translation>
    </message>
    <message>
        <source>Seçili %1 servis</source>
        <translation>%1 selected services</translation>
    </message>
    <message>
        <source>Gösterilen %1 servis</source>
        <translation>%1 shown services</translation>
    </message>
    <message>
        <source>Tümü</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Bul:</source>
        <translation>Find:</translation>
    </message>
    <message>
        <source>Yerine:</source>
        <translation>Replace with:</translation>
    </message>
    <message>
        <source>Düzenli ifade (\1-\9 gruplar)</source>
        <translation>Regular expression (\1-\9 groups)</translation>
    </message>
    <message>
        <source>Büyük/küçük harf duyarlı</source>
        <translation>Match case</translation>
    </message>
    <message>
        <source>Baştan sil:</source>
        <translation>Remove prefix:</translation>
    </message>
    <message>
        <source>Sondan sil:</source>
        <translation>Remove suffix:</translation>
    </message>
    <message>
        <source>Baştaki ve sondaki boşlukları sil, aradakileri teke indir</source>
        <translation>Trim spaces at both ends and collapse runs of spaces</translation>
    </message>
    <message>
        <source>Değiştirme</source>
        <translation>Keep</translation>
    </message>
    <message>
        <source>BÜYÜK HARF</source>
        <translation>UPPER CASE</translation>
    </message>
    <message>
        <source>küçük harf</source>
        <translation>lower case</translation>
    </message>
    <message>
        <source>Kelime Başları Büyük</source>
        <translation>Title Case</translation>
    </message>
    <message>
        <source>Harf:</source>
        <translation>Case:</translation>
    </message>
    <message>
        <source>Başa ekle:</source>
        <translation>Add prefix:</translation>
    </message>
    <message>
        <source>Sona ekle:</source>
        <translation>Add suffix:</translation>
    </message>
    <message>
        <source>Adları diğer listeden al</source>
        <translation>Take names from the other list</translation>
    </message>
    <message>
        <source>%1 ad değişecek</source>
        <translation>%1 names will change</translation>
    </message>
    <message>
        <source>%1 ad kesilecek</source>
        <translation>%1 names will be cut</translation>
    </message>
    <message>
        <source>%1 ad başka bir servisinkiyle aynı</source>
        <translation>%1 names shared with another service</translation>
    </message>
    <message>
        <source>%1 ad kabul edilmez</source>
        <translation>%1 names refused</translation>
    </message>
</context>
<context>
    <name>Reorder</name>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Radyo</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Referans listeden sırala</source>
        <translation>Reorder like a reference list</translation>
    </message>
    <message>
        <source>Tablo</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Sıra</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Referanstaki sıra</source>
        <translation>Position in the reference</translation>
    </message>
    <message>
        <source>Eski ad</source>
        <translation>Old name</translation>
    </message>
    <message>
        <source>Yeni ad</source>
        <translation>New name</translation>
    </message>
    <message>
        <source>Ada göre</source>
        <translation>By name</translation>
    </message>
    <message>
        <source>Taramadaki sıra</source>
        <translation>Position in the scan</translation>
    </message>
    <message>
        <source>Ad</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Diğer listeden kopyala</source>
        <translation>Copy from the other list</translation>
    </message>
    <message>
        <source>Eski adları koru</source>
        <translation>Keep my names</translation>
    </message>
    <message>
        <source>Yeni servisler</source>
        <translation>New services</translation>
    </message>
    <message>
        <source>Sona</source>
        <translation>At the end</translation>
    </message>
    <message>
        <source>Komşusunun yanına</source>
        <translation>Beside their neighbour</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Uygula</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>silinecek</source>
        <translation>deleted</translation>
    </message>
    <message>
        <source>Eşleşen (%1)</source>
        <translation>Matched (%1)</translation>
    </message>
    <message>
        <source>Yeni (%1)</source>
        <translation>New (%1)</translation>
    </message>
    <message>
        <source>Bulunamayan (%1)</source>
        <translation>Not found (%1)</translation>
    </message>
    <message>
        <source>%1 yeni servis silinecek.</source>
        <translation>%1 new services will be deleted.</translation>
    </message>
</context>
<context>
    <name>Selection</name>
    <message>
        <source>Konuma taşı</source>
        <translation>Move to Position</translation>
    </message>
    <message>
        <source>%1 servisin ilki için yeni konum (1-%2):</source>
        <translation>New position for the first of %1 services (1-%2):</translation>
    </message>
    <message>
        <source>%1 servis seçili</source>
        <translation>%1 services selected</translation>
    </message>
    <message>
        <source>Yeni konum (1-%1):</source>
        <translation>New position (1-%1):</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Kaydedildi: %1</source>
        <translation>Saved to %1</translation>
    </message>
    <message>
        <source>Açıldı: %1</source>
        <translation>Opened %1</translation>
    </message>
    <message>
        <source>Cihazdan %1 TV ve %2 radyo servisi okundu.</source>
        <translation>Read %1 TV and %2 radio services from the receiver.</translation>
    </message>
    <message>
        <source>Liste cihaza yazıldı.</source>
        <translation>Wrote the list to the receiver.</translation>
    </message>
    <message>
        <source>TV servisleri sıralandı: %1.</source>
        <translation>Sorted the TV services: %1.</translation>
    </message>
    <message>
        <source>Radyo servisleri sıralandı: %1.</source>
        <translation>Sorted the radio services: %1.</translation>
    </message>
    <message>
        <source>TV servisi silindi: %1</source>
        <translation>Deleted TV service %1</translation>
    </message>
    <message>
        <source>Radyo servisi silindi: %1</source>
        <translation>Deleted radio service %1</translation>
    </message>
    <message>
        <source>Servisler referans listeye göre sıralandı.</source>
        <translation>Reordered the services like the reference list.</translation>
    </message>
    <message>
        <source>alfabetik</source>
        <translation>alphabetically</translation>
    </message>
    <message>
        <source>şifreliler önce</source>
        <translation>scrambled first</translation>
    </message>
    <message>
        <source>favoriler önce</source>
        <translation>favourites first</translation>
    </message>
    <message>
        <source>uydu adına göre</source>
        <translation>by satellite name</translation>
    </message>
    <message>
        <source>Dosya yok</source>
        <translation>No file</translation>
    </message>
    <message>
        <source>%1 servis silindi.</source>
        <translation>%1 services deleted.</translation>
    </message>
    <message>
        <source>Servis %1. konuma taşındı</source>
        <translation>Service moved to position %1</translation>
    </message>
    <message>
        <source>%1 servis %2. konuma taşındı</source>
        <translation>%1 services moved to position %2</translation>
    </message>
    <message>
        <source>%1 servis %2 grubuna eklendi</source>
        <translation>%1 services added to group %2</translation>
    </message>
    <message>
        <source>Seçili servisler zaten %1 grubunda</source>
        <translation>The selected services are already in group %1</translation>
    </message>
    <message>
        <source>%1 dosyasına yazıldı</source>
        <translation>Written to %1</translation>
    </message>
    <message>
        <source>Servisin yeni adı: %1</source>
        <translation>Renamed the service to %1</translation>
    </message>
    <message>
        <source>Servis kopyalandı: %1</source>
        <translation>Copied service %1</translation>
    </message>
    <message>
        <source>Servis kesildi: %1</source>
        <translation>Cut service %1</translation>
    </message>
    <message>
        <source>Servis %1. konuma yapıştırıldı</source>
        <translation>Pasted the service at position %1</translation>
    </message>
    <message>
        <source>Uydu eklendi: %1</source>
        <translation>Added satellite %1</translation>
    </message>
    <message>
        <source>Uydu silindi: %1</source>
        <translation>Deleted satellite %1</translation>
    </message>
    <message>
        <source>%1 MHz transponderi kaydedildi</source>
        <translation>Stored the %1 MHz transponder</translation>
    </message>
    <message>
        <source>%1 MHz transponderi silindi</source>
        <translation>Deleted the %1 MHz transponder</translation>
    </message>
    <message>
        <source>Favori grup eklendi: %1</source>
        <translation>Added favourite group %1</translation>
    </message>
    <message>
        <source>Favori grup değiştirildi: %1</source>
        <translation>Changed favourite group %1</translation>
    </message>
    <message>
        <source>Favori grup silindi: %1</source>
        <translation>Deleted favourite group %1</translation>
    </message>
    <message>
        <source>%1 servis %2 grubundan çıkarıldı</source>
        <translation>%1 services removed from group %2</translation>
    </message>
    <message>
        <source>%1 servis grupta %2. sıraya taşındı</source>
        <translation>%1 services moved to place %2 in the group</translation>
    </message>
    <message>
        <source>Alıcıdaki liste doğrulandı</source>
        <translation>The receiver&apos;s list was verified</translation>
    </message>
    <message>
        <source>Son değişiklik geri alındı</source>
        <translation>The last change was undone</translation>
    </message>
    <message>
        <source>Geri alınan değişiklik yinelendi</source>
        <translation>The undone change was redone</translation>
    </message>
    <message>
        <source>Dosya siz açtıktan sonra değişti: %1</source>
        <translation>The file changed since you opened it: %1</translation>
    </message>
    <message>
        <source>Açılamadı: %1</source>
        <translation>Could not open: %1</translation>
    </message>
    <message>
        <source>Cihazdan okunmadı: açık liste olduğu gibi kaldı</source>
        <translation>Not read from the receiver: the open list stays as it was</translation>
    </message>
    <message>
        <source>Tablodaki sıra listeye uygulandı (%1 servis)</source>
        <translation>The table&apos;s order applied to the list (%1 services)</translation>
    </message>
    <message>
        <source>Kaydedilmemiş değişiklikler geri yüklendi</source>
        <translation>Unsaved changes restored</translation>
    </message>
    <message>
        <source>Kaydedilmemiş değişiklikler yedeklere kondu: %1</source>
        <translation>Unsaved changes kept in the backups: %1</translation>
    </message>
    <message>
        <source>Kaydedilmedi: %1 olduğu gibi kaldı</source>
        <translation>Not saved: %1 left as it was</translation>
    </message>
    <message>
        <source>%1 servis kopyalandı, %2 zaten vardı; %3 uydu ve %4 transponder eklendi</source>
        <translation>%1 services copied, %2 already there; %3 satellites and %4 transponders added</translation>
    </message>
    <message>
        <source>%1 servisin değerleri alındı</source>
        <translation>Values taken for %1 services</translation>
    </message>
    <message>
        <source>Seçili servislerin hiçbiri listenizde başka değerlerle yok</source>
        <translation>None of the selected services is in your list with other values</translation>
    </message>
    <message>
        <source>%1 grubu eklendi: %2 servis; %3 servis kopyalandı</source>
        <translation>Group %1 added: %2 services; %3 services copied</translation>
    </message>
    <message>
        <source>%1 grubu dolduruldu: %2 servis eklendi; %3 servis kopyalandı</source>
        <translation>Group %1 filled: %2 services added; %3 services copied</translation>
    </message>
    <message>
        <source>Yanına açıldı: %1</source>
        <translation>Opened beside: %1</translation>
    </message>
    <message>
        <source>%1 servis yeniden adlandırıldı</source>
        <translation>%1 services renamed</translation>
    </message>
    <message>
        <source>%1 transponder eklendi, %2 zaten vardı</source>
        <translation>%1 transponders added, %2 were there already</translation>
    </message>
    <message>
        <source>Yazma iptal edildi; alıcının listesi yedeklere kondu.</source>
        <translation>Write cancelled; the receiver&apos;s list was kept in the backups.</translation>
    </message>
    <message>
        <source>LNB ayarları diğer listedekinden farklı, sizinkiler korundu: %1</source>
        <translation>LNB settings differ from the other list&apos;s, yours kept: %1</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>No</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Ad</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Uydu</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>Frekans</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>Polarite</source>
        <translation>Polarisation</translation>
    </message>
    <message>
        <source>Sembol oranı</source>
        <translation>Symbol rate</translation>
    </message>
    <message>
        <source>Servis ID</source>
        <translation>Service ID</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>Video PID</translation>
    </message>
    <message>
        <source>Ses PID</source>
        <translation>Audio PID</translation>
    </message>
    <message>
        <source>PCR PID</source>
        <translation>PCR PID</translation>
    </message>
    <message>
        <source>PMT PID</source>
        <translation>PMT PID</translation>
    </message>
    <message>
        <source>CAS</source>
        <translation>CAS</translation>
    </message>
    <message>
        <source>Kilitli</source>
        <translation>Locked</translation>
    </message>
    <message>
        <source>Atla</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>Favoriler</source>
        <translation>Favourites</translation>
    </message>
    <message>
        <source>Favori gruplar</source>
        <translation>Favourite groups</translation>
    </message>
    <message>
        <source>İşaretli gruplar seçili servisleri tutar.</source>
        <translation>The checked groups hold the selected services.</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Radyo</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>TV servislerinin tablosu</source>
        <translation>The table of TV services</translation>
    </message>
    <message>
        <source>Radyo servislerinin tablosu</source>
        <translation>The table of radio services</translation>
    </message>
    <message>
        <source>Ada göre süz (Ctrl+F)</source>
        <translation>Filter by name (Ctrl+F)</translation>
    </message>
    <message>
        <source>Adında bu metin geçen servisleri gösterir. Enter veya Aşağı ok ilk satıra geçer.</source>
        <translation>Shows the services whose names contain this text. Enter or Down goes to the first row.</translation>
    </message>
    <message>
        <source>Yalnız bu uydunun servislerini gösterir.</source>
        <translation>Shows only the services of this satellite.</translation>
    </message>
    <message>
        <source>CAS: hepsi</source>
        <translation>CAS: all</translation>
    </message>
    <message>
        <source>Şifreli</source>
        <translation>Scrambled</translation>
    </message>
    <message>
        <source>Şifresiz</source>
        <translation>Free</translation>
    </message>
    <message>
        <source>Şifreli ya da şifresiz servisleri gösterir.</source>
        <translation>Shows scrambled or free services.</translation>
    </message>
    <message>
        <source>Kilitli: hepsi</source>
        <translation>Locked: all</translation>
    </message>
    <message>
        <source>Kilitsiz</source>
        <translation>Not locked</translation>
    </message>
    <message>
        <source>Kilitli ya da kilitsiz servisleri gösterir.</source>
        <translation>Shows locked or unlocked services.</translation>
    </message>
    <message>
        <source>Atla: hepsi</source>
        <translation>Skip: all</translation>
    </message>
    <message>
        <source>Atlanan</source>
        <translation>Skipped</translation>
    </message>
    <message>
        <source>Atlanmayan</source>
        <translation>Not skipped</translation>
    </message>
    <message>
        <source>Atlanan ya da atlanmayan servisleri gösterir.</source>
        <translation>Shows skipped or not skipped services.</translation>
    </message>
    <message>
        <source>Bir favori grubundaki ya da hiçbir gruptaki servisleri gösterir.</source>
        <translation>Shows the services of one favourite group, or of none.</translation>
    </message>
    <message>
        <source>Sırayı listeye uygula</source>
        <translation>Apply this order to the list</translation>
    </message>
    <message>
        <source>Başlığa tıklayınca sıralar; Enter adı düzenler, Boşluk imlecin altındaki işareti değiştirir.</source>
        <translation>A click on a header sorts; Enter edits the name, Space switches the box under the cursor.</translation>
    </message>
    <message>
        <source>Tıklayınca sıralar, üçüncü tıklama liste sırasına döner; sağ tık sütunları gizler ya da gösterir.</source>
        <translation>A click sorts, the third click returns to list order; a right click hides or shows columns.</translation>
    </message>
    <message>
        <source>Tüm uydular</source>
        <translation>All satellites</translation>
    </message>
    <message>
        <source>Favori: hepsi</source>
        <translation>Favourites: any</translation>
    </message>
    <message>
        <source>Grupsuz</source>
        <translation>In no group</translation>
    </message>
    <message>
        <source>Tabloda görünen sırayı listenin sırası yapar (bir adım).</source>
        <translation>Makes the order shown the list&apos;s order (one step).</translation>
    </message>
    <message>
        <source>Tablo liste sırasında: önce bir başlığa tıklayıp sıralayın.</source>
        <translation>The table is in list order: click a header to sort it first.</translation>
    </message>
    <message>
        <source>Süzgeç bazı servisleri gizliyor: önce süzgeci temizleyin.</source>
        <translation>A filter hides some services: clear the filters first.</translation>
    </message>
    <message>
        <source>%1 / %2 servis, %3 seçili</source>
        <translation>%1 / %2 services, %3 selected</translation>
    </message>
    <message>
        <source>%1 / %2 servis</source>
        <translation>%1 / %2 services</translation>
    </message>
</context>
<context>
    <name>Tooltip</name>
    <message>
        <source>Uydu: transponderleri ve LNB ayarları gösterilecek uyduyu seçin.</source>
        <translation>Satellite: choose the satellite whose transponders and LNB settings are shown.</translation>
    </message>
    <message>
        <source>Seçili uydunun transponderleri: frekans (MHz), sembol oranı (KS/s), polarite. Düzenlemek için çift tıklayın; Alt+T yeni TP ekler.</source>
        <translation>Transponders of the chosen satellite: frequency (MHz), symbol rate (kS/s), polarity. Double-click to edit; Alt+T adds one.</translation>
    </message>
    <message>
        <source>LNB tipi: LNB&apos;nin yerel osilatör frekansı. &quot;User&quot; ile alt frekansı kendiniz girersiniz.</source>
        <translation>LNB type: the local oscillator frequency of the LNB. With &quot;User&quot; you type the low frequency yourself.</translation>
    </message>
    <message>
        <source>Kullanıcı LNB&apos;sinin alt yerel osilatör frekansı, MHz; yalnız &quot;User&quot; tipinde yazılabilir.</source>
        <translation>Low local oscillator frequency of a user LNB, in MHz; editable only with the &quot;User&quot; type.</translation>
    </message>
    <message>
        <source>Bu uydu için seçilen DiSEqC girişi: kapalı, 4 girişten biri ya da Mini A/B.</source>
        <translation>DiSEqC input chosen for this satellite: disabled, one of 4 inputs, or Mini A/B.</translation>
    </message>
    <message>
        <source>İşaretliyken bu uyduda 12 V anahtar çıkışı açılır.</source>
        <translation>When checked, the 12 V switch output is on for this satellite.</translation>
    </message>
    <message>
        <source>İşaretliyken alıcı LNB&apos;ye besleme verir.</source>
        <translation>When checked, the receiver powers the LNB.</translation>
    </message>
    <message>
        <source>İşaretliyken yüksek bant için 22 kHz sinyali gönderilir.</source>
        <translation>When checked, the 22 kHz tone is sent for the high band.</translation>
    </message>
    <message>
        <source>Çift tunerli alıcıda LNB ayarları gösterilecek tuner (1 ya da 2).</source>
        <translation>Tuner of a twin-tuner receiver whose LNB settings are shown (1 or 2).</translation>
    </message>
    <message>
        <source>İkinci tunerin beslenişi: kendi kablosu (Separated) ya da birinci tunerden (Loop Through).</source>
        <translation>How the second tuner is fed: by its own cable (Separated) or through the first tuner (Loop Through).</translation>
    </message>
    <message>
        <source>Seçili uydu ve transponderdeki TV servisleri. Delete tuşu seçili servisi siler.</source>
        <translation>TV services on the chosen satellite and transponder. The Delete key deletes the selected service.</translation>
    </message>
    <message>
        <source>Seçili uydu ve transponderdeki radyo servisleri. Delete tuşu seçili servisi siler.</source>
        <translation>Radio services on the chosen satellite and transponder. The Delete key deletes the selected service.</translation>
    </message>
    <message>
        <source>Servis listesi. Çift tıklama servisin adını ve yerini değiştirir; sürükleyerek taşıyın; sağ tık: kes, kopyala, yapıştır, sil, sırala.</source>
        <translation>Service list. Double-click to rename a service or move it to another position; drag to move; right-click to cut, copy, paste, delete or sort.</translation>
    </message>
    <message>
        <source>İşaretliyken servis şifreli (CAS) olarak gösterilir.</source>
        <translation>When checked, the service is marked as scrambled (CAS).</translation>
    </message>
    <message>
        <source>İşaretliyken servis kilitlidir: alıcı açmadan önce şifre sorar.</source>
        <translation>When checked, the service is locked: the receiver asks for the PIN before showing it.</translation>
    </message>
    <message>
        <source>İşaretliyken alıcı kanal değiştirirken bu servisi atlar.</source>
        <translation>When checked, the receiver skips this service when zapping.</translation>
    </message>
    <message>
        <source>Servis kimliği (Service ID), 0-65535.</source>
        <translation>Service ID, 0-65535.</translation>
    </message>
    <message>
        <source>Program haritası tablosunun PID&apos;i (PMT), 0-8191.</source>
        <translation>PID of the program map table (PMT), 0-8191.</translation>
    </message>
    <message>
        <source>Program saat referansının PID&apos;i (PCR), 0-8191.</source>
        <translation>PID of the program clock reference (PCR), 0-8191.</translation>
    </message>
    <message>
        <source>Ses PID&apos;i (AID), 0-8191.</source>
        <translation>Audio PID (AID), 0-8191.</translation>
    </message>
    <message>
        <source>Video PID&apos;i (VID), 0-8191; radyo servislerinde yoktur.</source>
        <translation>Video PID (VID), 0-8191; radio services have none.</translation>
    </message>
    <message>
        <source>Favori grup: servisleri aşağıda listelenecek grubu seçin.</source>
        <translation>Favourite group: choose the group whose services are listed below.</translation>
    </message>
    <message>
        <source>Seçili favori gruptaki servisler. Delete tuşu servisi gruptan çıkarır; sağ tık: grup ekle, düzenle, sil. Grubu düzenlerken (Alt+E) servis listesinde çift tıklama servisi gruba ekler.</source>
        <translation>Services in the chosen favourite group. The Delete key removes a service from the group; right-click to add, edit or delete a group. While editing the group (Alt+E), a double-click on a service adds it to the group.</translation>
    </message>
    <message>
        <source>Yalnız adında bu yazı geçen servisler listelenir; Esc ya da × filtreyi kaldırır.</source>
        <translation>Only services whose name contains this text are listed; Esc or × clears the filter.</translation>
    </message>
    <message>
        <source>Değerleri denetler, kabul eder ve pencereyi kapatır.</source>
        <translation>Checks and accepts the values and closes the window.</translation>
    </message>
    <message>
        <source>Hiçbir şeyi değiştirmeden pencereyi kapatır.</source>
        <translation>Closes the window without changing anything.</translation>
    </message>
    <message>
        <source>Aktarımlar bu porttan yapılır.</source>
        <translation>Transfers use this port.</translation>
    </message>
    <message>
        <source>Bu portun cihaz dosyası; listede olmayan bir yol da yazılabilir.</source>
        <translation>Device file of this port; a path not in the list may be typed as well.</translation>
    </message>
    <message>
        <source>Hat hızı. Otomatik algılama önce 57.600, sonra 115.200 bit/s dener.</source>
        <translation>Line speed. Auto detect tries 57,600 bit/s first, then 115,200 bit/s.</translation>
    </message>
    <message>
        <source>Grubun adı, en çok 11 karakter.</source>
        <translation>Name of the group, at most 11 characters.</translation>
    </message>
    <message>
        <source>Grup TV servislerini toplar. Grupta servis varken tip değiştirilemez.</source>
        <translation>The group holds TV services. The type cannot change while the group holds services.</translation>
    </message>
    <message>
        <source>Grup radyo servislerini toplar. Grupta servis varken tip değiştirilemez.</source>
        <translation>The group holds radio services. The type cannot change while the group holds services.</translation>
    </message>
    <message>
        <source>Bu tipteki tüm servisler. Çift tıklama servisi gruba ekler (en çok 50).</source>
        <translation>All services of this type. A double-click adds the service to the group (at most 50).</translation>
    </message>
    <message>
        <source>Gruptaki servisler. Çift tıklama servisi gruptan çıkarır.</source>
        <translation>Services in the group. A double-click removes the service from the group.</translation>
    </message>
    <message>
        <source>Servisin yeni adı, en çok %1 karakter.</source>
        <translation>New name of the service, at most %1 characters.</translation>
    </message>
    <message>
        <source>Servisin listedeki yeni yeri, 0-%1; oklar bir yer ileri ya da geri alır.</source>
        <translation>New position of the service in the list, 0-%1; the arrows move it one place.</translation>
    </message>
    <message>
        <source>Yeni uydunun adı, en çok %1 karakter.</source>
        <translation>Name of the new satellite, at most %1 characters.</translation>
    </message>
    <message>
        <source>Transponder frekansı, MHz (%1-%2).</source>
        <translation>Transponder frequency in MHz (%1-%2).</translation>
    </message>
    <message>
        <source>Sembol oranı, KS/s (%1-%2).</source>
        <translation>Symbol rate in kS/s (%1-%2).</translation>
    </message>
    <message>
        <source>Polarizasyon: dikey ya da yatay.</source>
        <translation>Polarisation: vertical or horizontal.</translation>
    </message>
    <message>
        <source>Değerleri düzenlemeye açar.</source>
        <translation>Unlocks the values for editing.</translation>
    </message>
    <message>
        <source>Servisin yeni adı, en çok %1 karakter. Enter kaydeder, Esc vazgeçer.</source>
        <translation>The service&apos;s new name, at most %1 characters. Enter stores it, Esc cancels.</translation>
    </message>
    <message>
        <source>Yeniden adlandırmak için tek bir servis seçin.</source>
        <translation>Select a single service to rename it.</translation>
    </message>
    <message>
        <source>Yazmanın ardından liste alıcıdan geri okunur ve yazılanla karşılaştırılır.</source>
        <translation>After a write the list is read back from the receiver and compared with what was written.</translation>
    </message>
    <message>
        <source>Seçili servisleri listenizde seçili servisin yerine (yoksa sona) kopyalar; listenizde olanları atlar.</source>
        <translation>Copies the selected services to the place of your selected service (or to the end); skips those your list has.</translation>
    </message>
    <message>
        <source>Seçili servisleri listenizde olsalar da kopyalar.</source>
        <translation>Copies the selected services even though your list has them.</translation>
    </message>
    <message>
        <source>Seçili servislerden listenizde başka değerlerle olanlara bu listenin PID&apos;lerini ve şifreli işaretini verir.</source>
        <translation>Gives the selected services that your list has with other values this list&apos;s PIDs and scrambled mark.</translation>
    </message>
    <message>
        <source>Grubun listenizde olmayan servisleri önce listenize kopyalanır.</source>
        <translation>The group&apos;s services your list lacks are copied to it first.</translation>
    </message>
    <message>
        <source>Yazmadan önce alıcıdaki liste okunup yedeklere konur; yazmanın sileceği servisler önce gösterilir.</source>
        <translation>Before a write the receiver&apos;s list is read and kept in the backups; the services the write would remove are shown first.</translation>
    </message>
</context>
</TS>
