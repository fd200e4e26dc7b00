<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="tr_TR">
<context>
    <name>About</name>
    <message>
        <source>Kullanım kılavuzu</source>
        <translation>Kullanım kılavuzu</translation>
    </message>
    <message>
        <source>Özgür yazılımdır: GNU Genel Kamu Lisansı, sürüm 3 veya sonrası. Hiçbir garanti verilmez.</source>
        <translation>Özgür yazılımdır: GNU Genel Kamu Lisansı, sürüm 3 veya sonrası. Hiçbir garanti verilmez.</translation>
    </message>
</context>
<context>
    <name>Backups</name>
    <message>
        <source>%1 bayt</source>
        <translation>%1 bayt</translation>
    </message>
    <message>
        <source>Yedekler</source>
        <translation>Yedekler</translation>
    </message>
    <message>
        <source>Tarih</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Kaynak</source>
        <translation>Kaynak</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Radyo</source>
        <translation>Radyo</translation>
    </message>
    <message>
        <source>Boyut</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>alıcı</source>
        <translation>alıcı</translation>
    </message>
    <message>
        <source>okunan</source>
        <translation>okunan</translation>
    </message>
    <message>
        <source>yazılan</source>
        <translation>yazılan</translation>
    </message>
    <message>
        <source>Aç</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Karşılaştır</source>
        <translation>Karşılaştır</translation>
    </message>
    <message>
        <source>Klasörü aç</source>
        <translation>Klasörü aç</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Klasör: %1</source>
        <translation>Klasör: %1</translation>
    </message>
    <message>
        <source>Henüz yedek yok.</source>
        <translation>Henüz yedek yok.</translation>
    </message>
    <message>
        <source>Klasör açılamadı: bu sistemde klasörleri açacak bir dosya yöneticisi yok. Klasörün yolu: %1</source>
        <translation>Klasör açılamadı: bu sistemde klasörleri açacak bir dosya yöneticisi yok. Klasörün yolu: %1</translation>
    </message>
    <message>
        <source>Yanına aç</source>
        <translation>Yanına aç</translation>
    </message>
    <message>
        <source>yazmadan önce</source>
        <translation>yazmadan önce</translation>
    </message>
</context>
<context>
    <name>BeforeWrite</name>
    <message>
        <source>Alıcıda listenizde olmayan %1 servis var</source>
        <translation>Alıcıda listenizde olmayan %1 servis var</translation>
    </message>
    <message>
        <source>Yazılırsa silinecekler: %1 TV, %2 radyo servisi, %3 uydu, %4 transponder.</source>
        <translation>Yazılırsa silinecekler: %1 TV, %2 radyo servisi, %3 uydu, %4 transponder.</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Radyo</source>
        <translation>Radyo</translation>
    </message>
    <message>
        <source>(alıcıda değerleri farklı)</source>
        <translation>(alıcıda değerleri farklı)</translation>
    </message>
    <message>
        <source>Alıcının listesi yedeklere kondu; Dosya › Yedekler… ile yanına açılabilir.</source>
        <translation>Alıcının listesi yedeklere kondu; Dosya › Yedekler… ile yanına açılabilir.</translation>
    </message>
    <message>
        <source>Önce listeme kopyala</source>
        <translation>Önce listeme kopyala</translation>
    </message>
    <message>
        <source>Yine de yaz</source>
        <translation>Yine de yaz</translation>
    </message>
    <message>
        <source>İptal</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>Caption</name>
    <message>
        <source>Cihaz Güncelleniyor</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Warnning</source>
        <translation>Soru</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Cihaz Güncelleniyor</source>
        <comment>invalid value</comment>
        <translation>Geçersiz değer</translation>
    </message>
    <message>
        <source>Cihaz Güncelleniyor</source>
        <comment>cannot open file</comment>
        <translation>Dosya açılamadı</translation>
    </message>
    <message>
        <source>Cihaz Güncelleniyor</source>
        <comment>cannot save file</comment>
        <translation>Dosya kaydedilemedi</translation>
    </message>
    <message>
        <source>Referans listeden sırala</source>
        <translation>Referans listeden sırala</translation>
    </message>
    <message>
        <source>Cihaz Güncelleniyor</source>
        <comment>failure</comment>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Cihaz Güncelleniyor</source>
        <comment>notice</comment>
        <translation>Bilgi</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>Hazır</source>
        <translation>Hazır</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>BÜY</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>SAY</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>KAY</translation>
    </message>
    <message>
        <source>Kayıtlı bir uydu listesini aç.
Aç (Ctrl+O)</source>
        <translation>Kayıtlı bir uydu listesini aç.
Aç (Ctrl+O)</translation>
    </message>
    <message>
        <source>Aktif Belgeleri kaydet
Kaydet (Ctrl+S)</source>
        <translation>Listeyi dosyasına kaydet.
Kaydet (Ctrl+S)</translation>
    </message>
    <message>
        <source>Aktif Belgereli Yeni İsimle Kaydet
Farklı Kaydet</source>
        <translation>Listeyi yeni bir adla kaydet.
Farklı Kaydet</translation>
    </message>
    <message>
        <source>Programdan çık; kaydedilmemiş değişiklikleri sorar.
Çıkış</source>
        <translation>Programdan çık; kaydedilmemiş değişiklikleri sorar.
Çıkış</translation>
    </message>
    <message>
        <source>Cihazın Bilgilerini al.
Cihazdan Al (Ctrl+U)</source>
        <translation>Kanal listesini cihazdan al.
Cihazdan Al (Ctrl+U)</translation>
    </message>
    <message>
        <source>Cihaza Bilgi yükle.
Cihaza Yükle (Ctrl+D)</source>
        <translation>Kanal listesini cihaza yükle.
Cihaza Yükle (Ctrl+D)</translation>
    </message>
    <message>
        <source>Seri Port Ayarı.(Port Numarası &amp; Hız)
Seri Port Ayarı (Ctrl+P)</source>
        <translation>Seri port ayarları (port numarası ve hız).
Seri Port Ayarı (Ctrl+P)</translation>
    </message>
    <message>
        <source>Uyduya gözat&amp; LNB Bilgileri.
Uydu Bilgileri (F1)</source>
        <translation>Uyduları, transponderleri ve LNB ayarlarını göster.
Uydu Bilgileri (F1)</translation>
    </message>
    <message>
        <source>TV servisi Bilgileri gözat.
TV Servisleri (F2)</source>
        <translation>TV servislerini göster.
TV Servisleri (F2)</translation>
    </message>
    <message>
        <source>Radyo servisi Bilgilerine gözat.
Radyo Servisleri (F3)</source>
        <translation>Radyo servislerini göster.
Radyo Servisleri (F3)</translation>
    </message>
    <message>
        <source>Favori grup Bilgilerine gözat.
Favori Grupları (F4)</source>
        <translation>Favori gruplarını göster.
Favori Grupları (F4)</translation>
    </message>
    <message>
        <source>Bütün servisleri tabloda gözat.
Tablo (F5)</source>
        <translation>Bütün servisleri bir tabloda göster.
Tablo (F5)</translation>
    </message>
    <message>
        <source>Yeni Sat Bilgisi gir.
Yeni Uydu (Alt+S)</source>
        <translation>Yeni bir uydu ekle.
Yeni Uydu (Alt+S)</translation>
    </message>
    <message>
        <source>Seçili uydunun bilgilerini sil.
Uydu Sil</source>
        <translation>Seçili uyduyu sil.
Uydu Sil</translation>
    </message>
    <message>
        <source>Yeni Tp yerleştir.
Yeni TP (Alt+T)</source>
        <translation>Yeni bir transponder ekle.
Yeni TP (Alt+T)</translation>
    </message>
    <message>
        <source>Seçili Tp&apos;yi Sil.
TP Sil</source>
        <translation>Seçili transponderi sil.
TP Sil</translation>
    </message>
    <message>
        <source>Seçili Tv servisi Sil.
TV Servisini Sil</source>
        <translation>Seçili TV servisini sil.
Servis Sil</translation>
    </message>
    <message>
        <source>Seçili Radyo Servisini sil.
Radyo Servisini Sil</source>
        <translation>Seçili radyo servisini sil.
Servis Sil</translation>
    </message>
    <message>
        <source>Yeni Fav.grubu Yarat.
Yeni Fav Grubu (Alt+A)</source>
        <translation>Yeni bir favori grup oluştur.
Yeni Favori Grup (Alt+A)</translation>
    </message>
    <message>
        <source>Seçili Favori Grubu Sil.
Fav Grubunu Sil (Alt+D)</source>
        <translation>Seçili favori grubu sil.
Favori Grubunu Sil (Alt+D)</translation>
    </message>
    <message>
        <source>Seçili Fav Grubu Düzenle.
Fav Grubunu Düzenle (Alt+E)</source>
        <translation>Seçili favori grubu düzenle.
Favori Grubunu Düzenle (Alt+E)</translation>
    </message>
    <message>
        <source>Program bilgilerini ve sürüm numarasını göster.
Hakkında...</source>
        <translation>Program bilgilerini ve sürüm numarasını göster.
Hakkında...</translation>
    </message>
    <message>
        <source>Kullanım kılavuzunu göster.
Kullanım Kılavuzu (Shift+F1)</source>
        <translation>Kullanım kılavuzunu göster.
Kullanım Kılavuzu (Shift+F1)</translation>
    </message>
    <message>
        <source>Seçimi kopyalayıp panoya koy.</source>
        <translation>Seçimi kopyalayıp panoya koy.</translation>
    </message>
    <message>
        <source>Seçimi kesip panoya koy.</source>
        <translation>Seçimi kesip panoya koy.</translation>
    </message>
    <message>
        <source>Panodakini yapıştır.</source>
        <translation>Panodakini yapıştır.</translation>
    </message>
    <message>
        <source>Son değişikliği geri al.
Geri Al (Ctrl+Z)</source>
        <translation>Son değişikliği geri al.
Geri Al (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Arayüzü Türkçe göster.</source>
        <translation>Arayüzü Türkçe göster.</translation>
    </message>
    <message>
        <source>Arayüzü İngilizce göster.</source>
        <translation>Arayüzü İngilizce göster.</translation>
    </message>
    <message>
        <source>Arayüzü özgün metinleriyle göster.</source>
        <translation>Arayüzü özgün metinleriyle göster.</translation>
    </message>
    <message>
        <source>Geri alınan değişikliği yinele.
Yinele (Ctrl+Y)</source>
        <translation>Geri alınan değişikliği yinele.
Yinele (Ctrl+Y)</translation>
    </message>
    <message>
        <source>Bir listeyi salt okunur olarak listenizin yanında aç.
Diğer listeyi aç (Ctrl+Shift+O)</source>
        <translation>Bir listeyi salt okunur olarak listenizin yanında aç.
Diğer listeyi aç (Ctrl+Shift+O)</translation>
    </message>
    <message>
        <source>Yanınızdaki listeyi kapat.
Diğer listeyi kapat</source>
        <translation>Yanınızdaki listeyi kapat.
Diğer listeyi kapat</translation>
    </message>
    <message>
        <source>Diğer listede seçili servisleri listenize kopyala.
Listeme kopyala (Ctrl+Shift+C)</source>
        <translation>Diğer listede seçili servisleri listenize kopyala.
Listeme kopyala (Ctrl+Shift+C)</translation>
    </message>
    <message>
        <source>Seçili uydunun transponderlerini bir tarama tablosundan al.
Transponderleri içe aktar</source>
        <translation>Seçili uydunun transponderlerini bir tarama tablosundan al.
Transponderleri içe aktar</translation>
    </message>
    <message>
        <source>Bir tarama tablosundan transponderleriyle yeni uydu ekle.
Tablodan yeni uydu</source>
        <translation>Bir tarama tablosundan transponderleriyle yeni uydu ekle.
Tablodan yeni uydu</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Seri Port</source>
        <translation>Seri Port</translation>
    </message>
    <message>
        <source>Port Ayarı</source>
        <translation>Port Ayarı</translation>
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
        <translation>Hız</translation>
    </message>
    <message>
        <source>    Auto Detect</source>
        <translation>    Otomatik Algıla</translation>
    </message>
    <message>
        <source>    57,600 Bps</source>
        <translation>    57.600 bit/s</translation>
    </message>
    <message>
        <source>  115,200 Bps</source>
        <translation>  115.200 bit/s</translation>
    </message>
    <message>
        <source>STB düzenleme</source>
        <translation>Favori Grup</translation>
    </message>
    <message>
        <source>Favori Grup İsmi</source>
        <translation>Favori Grup Adı</translation>
    </message>
    <message>
        <source>Servis Tipi</source>
        <translation>Servis Tipi</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Radyo</source>
        <translation>Radyo</translation>
    </message>
    <message>
        <source>Tüm Servisler</source>
        <translation>Tüm Servisler</translation>
    </message>
    <message>
        <source>Servis Secin</source>
        <translation>Gruptaki Servisler</translation>
    </message>
    <message>
        <source>Servis Adı</source>
        <translation>Servis Adı</translation>
    </message>
    <message>
        <source>Yeni servis adı</source>
        <translation>Yeni servis adı</translation>
    </message>
    <message>
        <source>İçindekiler</source>
        <translation>Konum</translation>
    </message>
    <message>
        <source>Yeni Uydu girme</source>
        <translation>Yeni Uydu</translation>
    </message>
    <message>
        <source>Uydu İsmi</source>
        <translation>Uydu Adı</translation>
    </message>
    <message>
        <source>Transponder bilgileri düzenle</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>Frekans</source>
        <translation>Frekans</translation>
    </message>
    <message>
        <source>Symbolate</source>
        <translation>Sembol Hızı</translation>
    </message>
    <message>
        <source>Polarite</source>
        <translation>Polarizasyon</translation>
    </message>
    <message>
        <source>Modife</source>
        <translation>Düzenle</translation>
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
        <translation>Dikey</translation>
    </message>
    <message>
        <source>Yatay</source>
        <translation>Yatay</translation>
    </message>
    <message>
        <source>Üzerine yaz</source>
        <translation>Üzerine yaz</translation>
    </message>
    <message>
        <source>Farklı kaydet…</source>
        <translation>Farklı kaydet…</translation>
    </message>
    <message>
        <source>Karşılaştır</source>
        <translation>Karşılaştır</translation>
    </message>
    <message>
        <source>İptal</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Yazdıktan sonra doğrula</source>
        <translation>Yazdıktan sonra doğrula</translation>
    </message>
    <message>
        <source>Satellite Data Files(*.std);;All files (*)</source>
        <translation>Uydu veri dosyaları (*.std);;Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>Tamam</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Değiştir</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Channel list editor and loader</source>
        <translation>Kanal listesi düzenleyici ve yükleyici</translation>
    </message>
    <message>
        <source>Yanına al</source>
        <translation>Yanına al</translation>
    </message>
    <message>
        <source>Yazmadan önce alıcının listesini oku ve yedekle</source>
        <translation>Yazmadan önce alıcının listesini oku ve yedekle</translation>
    </message>
    <message>
        <source>Yerine koy</source>
        <translation>Yerine koy</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>Separated
Loop Through</source>
        <translation>Ayrı
Birinci Tunerden</translation>
    </message>
    <message>
        <source>TP List</source>
        <translation>TP Listesi</translation>
    </message>
    <message>
        <source>Uydu İsmi</source>
        <translation>Uydu Adı</translation>
    </message>
    <message>
        <source>TV Servis Listesi</source>
        <translation>TV Servis Listesi</translation>
    </message>
    <message>
        <source>Radyo Servis Listesi</source>
        <translation>Radyo Servis Listesi</translation>
    </message>
    <message>
        <source>Fav Servis Listesi</source>
        <translation>Favori Servis Listesi</translation>
    </message>
    <message>
        <source>Favori Grup İsmi</source>
        <translation>Favori Grup Adı</translation>
    </message>
    <message>
        <source>Özel Servisler</source>
        <translation>Transponderdeki Servisler</translation>
    </message>
    <message>
        <source>TV Servisi</source>
        <translation>TV Servisi</translation>
    </message>
    <message>
        <source>Radyo Servisi</source>
        <translation>Radyo Servisi</translation>
    </message>
    <message>
        <source>Tipi</source>
        <translation>Tipi</translation>
    </message>
    <message>
        <source>Üst</source>
        <translation>Üst</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>DiSEqC</source>
        <translation>DiSEqC</translation>
    </message>
    <message>
        <source>SW 12V</source>
        <translation>12 Volt</translation>
    </message>
    <message>
        <source>LNB Gücü</source>
        <translation>LNB Gücü</translation>
    </message>
    <message>
        <source>22 KHz</source>
        <translation>22 kHz</translation>
    </message>
    <message>
        <source>Servis Bilgileri</source>
        <translation>Servis Bilgileri</translation>
    </message>
    <message>
        <source>Uydu :</source>
        <translation>Uydu:</translation>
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
        <translation>Kilitli</translation>
    </message>
    <message>
        <source>Atla</source>
        <translation>Atla</translation>
    </message>
    <message>
        <source>Tuner Numarası</source>
        <translation>Tuner Numarası</translation>
    </message>
    <message>
        <source>LNB Bilgileri</source>
        <translation>LNB Bilgileri</translation>
    </message>
    <message>
        <source>Servis ID :</source>
        <translation>Servis ID:</translation>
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
        <translation>Ses PID:</translation>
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
        <translation>Kullanıcı</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>1 of 4</source>
        <translation>4 girişten 1</translation>
    </message>
    <message>
        <source>2 of 4</source>
        <translation>4 girişten 2</translation>
    </message>
    <message>
        <source>3 of 4</source>
        <translation>4 girişten 3</translation>
    </message>
    <message>
        <source>4 of 4</source>
        <translation>4 girişten 4</translation>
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
        <translation>Servis ara (Ctrl+F)</translation>
    </message>
    <message>
        <source>Yatay</source>
        <translation>Yatay</translation>
    </message>
    <message>
        <source>Dikey</source>
        <translation>Dikey</translation>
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
        <translation>TV Grubu</translation>
    </message>
    <message>
        <source>Radio Group</source>
        <translation>Radyo Grubu</translation>
    </message>
    <message>
        <source>  No Service</source>
        <translation>  Servis yok</translation>
    </message>
</context>
<context>
    <name>Guide</name>
    <message>
        <source>Kullanım kılavuzu</source>
        <translation>Kullanım kılavuzu</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>dosya okunamıyor</source>
        <translation>dosya okunamıyor</translation>
    </message>
    <message>
        <source>dosya bir transponder tablosu için çok büyük</source>
        <translation>dosya bir transponder tablosu için çok büyük</translation>
    </message>
    <message>
        <source>metin değil, ikili veri içeriyor</source>
        <translation>metin değil, ikili veri içeriyor</translation>
    </message>
    <message>
        <source>ne DVBv5 kanal dosyası, ne tek satırlık tarama tablosu, ne satellites.xml</source>
        <translation>ne DVBv5 kanal dosyası, ne tek satırlık tarama tablosu, ne satellites.xml</translation>
    </message>
    <message>
        <source>uydu tablosu değil</source>
        <translation>uydu tablosu değil</translation>
    </message>
    <message>
        <source>bozuk ya da yarıda kesilmiş</source>
        <translation>bozuk ya da yarıda kesilmiş</translation>
    </message>
    <message>
        <source>geçersiz bir sayı içeriyor</source>
        <translation>geçersiz bir sayı içeriyor</translation>
    </message>
    <message>
        <source>varlık (entity) ya da dış belge türü bildiriyor; böyle dosya okunmaz</source>
        <translation>varlık (entity) ya da dış belge türü bildiriyor; böyle dosya okunmaz</translation>
    </message>
    <message>
        <source>geçerli XML değil</source>
        <translation>geçerli XML değil</translation>
    </message>
    <message>
        <source>transponder içermiyor</source>
        <translation>transponder içermiyor</translation>
    </message>
    <message>
        <source>bu sürüm satellites.xml okuyamaz</source>
        <translation>bu sürüm satellites.xml okuyamaz</translation>
    </message>
    <message>
        <source> (satır %1)</source>
        <translation> (satır %1)</translation>
    </message>
    <message>
        <source>Uydu listede yok.</source>
        <translation>Uydu listede yok.</translation>
    </message>
    <message>
        <source>Sığmıyor: %1 transponder eklenecek, uyduda %2 yer var (uydu başına en çok %3).</source>
        <translation>Sığmıyor: %1 transponder eklenecek, uyduda %2 yer var (uydu başına en çok %3).</translation>
    </message>
    <message>
        <source>Yeni uydu eklenemez: listede en çok %1 uydu olabilir.</source>
        <translation>Yeni uydu eklenemez: listede en çok %1 uydu olabilir.</translation>
    </message>
    <message>
        <source>Ad, alıcının saklayamadığı bir karakter içeriyor.</source>
        <translation>Ad, alıcının saklayamadığı bir karakter içeriyor.</translation>
    </message>
    <message>
        <source>Ad en çok %1 karakter olabilir.</source>
        <translation>Ad en çok %1 karakter olabilir.</translation>
    </message>
    <message>
        <source>Ad en az 2 karakter olmalı.</source>
        <translation>Ad en az 2 karakter olmalı.</translation>
    </message>
    <message>
        <source>Bu adda bir uydu zaten var.</source>
        <translation>Bu adda bir uydu zaten var.</translation>
    </message>
    <message>
        <source>Tablodan alınabilecek transponder yok; transpondersiz uydu kaydedilmez.</source>
        <translation>Tablodan alınabilecek transponder yok; transpondersiz uydu kaydedilmez.</translation>
    </message>
    <message>
        <source>yeni</source>
        <translation>yeni</translation>
    </message>
    <message>
        <source>zaten var (%1. transponder)</source>
        <translation>zaten var (%1. transponder)</translation>
    </message>
    <message>
        <source>zaten var (tablonun %1. satırı)</source>
        <translation>zaten var (tablonun %1. satırı)</translation>
    </message>
    <message>
        <source>zaten var (%1. transponder), sembol oranı %2 → %3</source>
        <translation>zaten var (%1. transponder), sembol oranı %2 → %3</translation>
    </message>
    <message>
        <source>alınmadı: DVB-S2</source>
        <translation>alınmadı: DVB-S2</translation>
    </message>
    <message>
        <source>reddedildi: frekans %1–%2 MHz dışında</source>
        <translation>reddedildi: frekans %1–%2 MHz dışında</translation>
    </message>
    <message>
        <source>reddedildi: sembol oranı %1–%2 kS/s dışında</source>
        <translation>reddedildi: sembol oranı %1–%2 kS/s dışında</translation>
    </message>
    <message>
        <source>; sol dairesel, yatay alındı</source>
        <translation>; sol dairesel, yatay alındı</translation>
    </message>
    <message>
        <source>; sağ dairesel, dikey alındı</source>
        <translation>; sağ dairesel, dikey alındı</translation>
    </message>
    <message>
        <source>Transponderleri içe aktar</source>
        <translation>Transponderleri içe aktar</translation>
    </message>
    <message>
        <source>Tablodan yeni uydu</source>
        <translation>Tablodan yeni uydu</translation>
    </message>
    <message>
        <source>Uydu: %1</source>
        <translation>Uydu: %1</translation>
    </message>
    <message>
        <source>Süz</source>
        <translation>Süz</translation>
    </message>
    <message>
        <source>Kurulu tarama tabloları:</source>
        <translation>Kurulu tarama tabloları:</translation>
    </message>
    <message>
        <source>Dosya seç…</source>
        <translation>Dosya seç…</translation>
    </message>
    <message>
        <source>Tablo:</source>
        <translation>Tablo:</translation>
    </message>
    <message>
        <source>XML dosyasındaki uydu:</source>
        <translation>XML dosyasındaki uydu:</translation>
    </message>
    <message>
        <source>Yeni uydunun adı:</source>
        <translation>Yeni uydunun adı:</translation>
    </message>
    <message>
        <source>Sembol oranlarını güncelle</source>
        <translation>Sembol oranlarını güncelle</translation>
    </message>
    <message>
        <source>DVB-S2 transponderlerini de al</source>
        <translation>DVB-S2 transponderlerini de al</translation>
    </message>
    <message>
        <source>Bu ailenin alıcıları DVB-S2 yayınları açamayabilir.</source>
        <translation>Bu ailenin alıcıları DVB-S2 yayınları açamayabilir.</translation>
    </message>
    <message>
        <source>Frekans (MHz)</source>
        <translation>Frekans (MHz)</translation>
    </message>
    <message>
        <source>Pol.</source>
        <translation>Pol.</translation>
    </message>
    <message>
        <source>Sembol oranı (kS/s)</source>
        <translation>Sembol oranı (kS/s)</translation>
    </message>
    <message>
        <source>Sistem</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>Sonuç</source>
        <translation>Sonuç</translation>
    </message>
    <message>
        <source>(kurulu tablo yok: dtv-scan-tables paketi kurar)</source>
        <translation>(kurulu tablo yok: dtv-scan-tables paketi kurar)</translation>
    </message>
    <message>
        <source>Tablo okunamadı: %1</source>
        <translation>Tablo okunamadı: %1</translation>
    </message>
    <message>
        <source>%1 yeni, %2 zaten var (%3 sembol oranı güncellenir), %4 DVB-S2 alınmadı, %5 reddedildi.</source>
        <translation>%1 yeni, %2 zaten var (%3 sembol oranı güncellenir), %4 DVB-S2 alınmadı, %5 reddedildi.</translation>
    </message>
    <message>
        <source>Uyduda olup tabloda olmayan %1 transponder korunur.</source>
        <translation>Uyduda olup tabloda olmayan %1 transponder korunur.</translation>
    </message>
    <message>
        <source>Sol</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Sağ</source>
        <translation>Sağ</translation>
    </message>
</context>
<context>
    <name>ListOutput</name>
    <message>
        <source>Dışa aktar</source>
        <translation>Dışa aktar</translation>
    </message>
    <message>
        <source>Dosya ile karşılaştır</source>
        <translation>Dosya ile karşılaştır</translation>
    </message>
    <message>
        <source>Adsız liste</source>
        <translation>Adsız liste</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>ad</source>
        <translation>ad</translation>
    </message>
    <message>
        <source>uydu</source>
        <translation>uydu</translation>
    </message>
    <message>
        <source>frekans</source>
        <translation>frekans</translation>
    </message>
    <message>
        <source>polarizasyon</source>
        <translation>polarizasyon</translation>
    </message>
    <message>
        <source>sembol oranı</source>
        <translation>sembol hızı</translation>
    </message>
    <message>
        <source>servis kimliği</source>
        <translation>servis kimliği</translation>
    </message>
    <message>
        <source>görüntü PID</source>
        <translation>görüntü PID</translation>
    </message>
    <message>
        <source>ses PID</source>
        <translation>ses PID</translation>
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
        <translation>şifreli</translation>
    </message>
    <message>
        <source>kilitli</source>
        <translation>kilitli</translation>
    </message>
    <message>
        <source>atla</source>
        <translation>atla</translation>
    </message>
    <message>
        <source>yok</source>
        <translation>yok</translation>
    </message>
    <message>
        <source>eklendi: %1</source>
        <translation>eklendi: %1</translation>
    </message>
    <message>
        <source>çıkarıldı: %1</source>
        <translation>çıkarıldı: %1</translation>
    </message>
    <message>
        <source>sırası değişti: %1</source>
        <translation>sırası değişti: %1</translation>
    </message>
    <message>
        <source>Favori grupları</source>
        <translation>Favori grupları</translation>
    </message>
    <message>
        <source>Uydular</source>
        <translation>Uydular</translation>
    </message>
    <message>
        <source>Transponderler</source>
        <translation>Transponderler</translation>
    </message>
    <message>
        <source>%1: %2 ikisinde de, %3 yalnız A&apos;da, %4 yalnız B&apos;de, %5 değişti</source>
        <translation>%1: %2 ikisinde de, %3 yalnız A&apos;da, %4 yalnız B&apos;de, %5 değişti</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Radyo</source>
        <translation>Radyo</translation>
    </message>
    <message>
        <source>%1: %2 ikisinde de, %3 yalnız A&apos;da, %4 yalnız B&apos;de, %5 yer değiştirdi, %6 değişti</source>
        <translation>%1: %2 ikisinde de, %3 yalnız A&apos;da, %4 yalnız B&apos;de, %5 yer değiştirdi, %6 değişti</translation>
    </message>
    <message>
        <source>Düzenlediğiniz liste</source>
        <translation>Düzenlediğiniz liste</translation>
    </message>
    <message>
        <source>Diskteki dosya: %1</source>
        <translation>Diskteki dosya: %1</translation>
    </message>
    <message>
        <source>evet</source>
        <translation>evet</translation>
    </message>
    <message>
        <source>hayır</source>
        <translation>hayır</translation>
    </message>
</context>
<context>
    <name>ListPrint</name>
    <message>
        <source>TV Servisi</source>
        <translation>TV Servisleri</translation>
    </message>
    <message>
        <source>Radyo Servisi</source>
        <translation>Radyo Servisleri</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Ad</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Uydu</source>
        <translation>Uydu</translation>
    </message>
    <message>
        <source>Frekans</source>
        <translation>Frekans</translation>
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
        <translation>Kilitli</translation>
    </message>
    <message>
        <source>Atla</source>
        <translation>Atla</translation>
    </message>
    <message>
        <source>(servis yok)</source>
        <translation>(servis yok)</translation>
    </message>
    <message>
        <source>Tablo</source>
        <translation>Tablo</translation>
    </message>
    <message>
        <source>Sıra</source>
        <translation>Sıra</translation>
    </message>
    <message>
        <source>(boş)</source>
        <translation>(boş)</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Radyo</source>
        <translation>Radyo</translation>
    </message>
    <message>
        <source>%1 TV servisi (bu çıktıda yok)</source>
        <translation>%1 TV servisi (bu çıktıda yok)</translation>
    </message>
    <message>
        <source>%1 radyo servisi (bu çıktıda yok)</source>
        <translation>%1 radyo servisi (bu çıktıda yok)</translation>
    </message>
    <message>
        <source>%1 (devam)</source>
        <translation>%1 (devam)</translation>
    </message>
    <message>
        <source>Sayfa %1 / %2</source>
        <translation>Sayfa %1 / %2</translation>
    </message>
    <message>
        <source>Tarih: %1    Model: %2 (%3)</source>
        <translation>Tarih: %1    Model: %2 (%3)</translation>
    </message>
    <message>
        <source>TV: %1 servis    Radyo: %2 servis    Favori grup: %3</source>
        <translation>TV: %1 servis    Radyo: %2 servis    Favori grup: %3</translation>
    </message>
    <message>
        <source>Favori Gruplar</source>
        <translation>Favori Gruplar</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Dosya</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>&amp;Aç...	Ctrl+O</source>
        <translation>&amp;Aç...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Kaydet	Ctrl+S</source>
        <translation>&amp;Kaydet	Ctrl+S</translation>
    </message>
    <message>
        <source>Farklı/Kaydet</source>
        <translation>&amp;Farklı Kaydet...</translation>
    </message>
    <message>
        <source>Dışa aktar…</source>
        <translation>Dışa aktar…</translation>
    </message>
    <message>
        <source>Yazdır…</source>
        <translation>Yazdır…</translation>
    </message>
    <message>
        <source>Yedekler…</source>
        <translation>Yedekler…</translation>
    </message>
    <message>
        <source>Çı&amp;kış</source>
        <translation>Çı&amp;kış</translation>
    </message>
    <message>
        <source>&amp;Seri</source>
        <translation>&amp;Seri</translation>
    </message>
    <message>
        <source>&amp;Uydudan yükle	Ctrl+U</source>
        <translation>&amp;Cihazdan Al	Ctrl+U</translation>
    </message>
    <message>
        <source>&amp;Uyduya yükle	Ctrl+D</source>
        <translation>Cihaza &amp;Yükle	Ctrl+D</translation>
    </message>
    <message>
        <source>Seri Port Ayarı	Ctrl+P</source>
        <translation>Seri &amp;Port Ayarı...	Ctrl+P</translation>
    </message>
    <message>
        <source>&amp;Göz At</source>
        <translation>&amp;Göz At</translation>
    </message>
    <message>
        <source>Uydu Bilgileri	F1</source>
        <translation>Uydu Bilgileri	F1</translation>
    </message>
    <message>
        <source>TV Servisi	F2</source>
        <translation>TV Servisleri	F2</translation>
    </message>
    <message>
        <source>Radyo Servisi	F3</source>
        <translation>Radyo Servisleri	F3</translation>
    </message>
    <message>
        <source>Favori Grup	F4</source>
        <translation>Favori Grupları	F4</translation>
    </message>
    <message>
        <source>Tablo	F5</source>
        <translation>Tablo	F5</translation>
    </message>
    <message>
        <source>F&amp;onksiyonlar</source>
        <translation>F&amp;onksiyonlar</translation>
    </message>
    <message>
        <source>Geri al	Ctrl+Z</source>
        <translation>Geri Al	Ctrl+Z</translation>
    </message>
    <message>
        <source>Yinele	Ctrl+Y</source>
        <translation>Yinele	Ctrl+Y</translation>
    </message>
    <message>
        <source>Uydu,TP</source>
        <translation>Uydu, TP</translation>
    </message>
    <message>
        <source>Yeni Uydu	Alt+S</source>
        <translation>Yeni Uydu...	Alt+S</translation>
    </message>
    <message>
        <source>Uydu Silme</source>
        <translation>Uydu Sil</translation>
    </message>
    <message>
        <source>Yeni Tp yerleştir	Alt+T</source>
        <translation>Yeni TP...	Alt+T</translation>
    </message>
    <message>
        <source>TP. Silme</source>
        <translation>TP Sil</translation>
    </message>
    <message>
        <source>TV Servisi</source>
        <translation>TV Servisleri</translation>
    </message>
    <message>
        <source>Servis Sİlme</source>
        <translation>Servis Sil</translation>
    </message>
    <message>
        <source>Taşıma</source>
        <translation>Sırala</translation>
    </message>
    <message>
        <source>Alfabetik</source>
        <translation>Alfabetik</translation>
    </message>
    <message>
        <source>Şifreli den şifresize</source>
        <translation>Önce Şifreliler</translation>
    </message>
    <message>
        <source>FAV to NoFAV</source>
        <translation>Önce Favoriler</translation>
    </message>
    <message>
        <source>Uydu Adı</source>
        <translation>Uydu Adına Göre</translation>
    </message>
    <message>
        <source>Radyo Servisi</source>
        <translation>Radyo Servisleri</translation>
    </message>
    <message>
        <source>Servis Silme</source>
        <translation>Servis Sil</translation>
    </message>
    <message>
        <source>Taşı</source>
        <translation>Sırala</translation>
    </message>
    <message>
        <source>Şifreli den Şifresize</source>
        <translation>Önce Şifreliler</translation>
    </message>
    <message>
        <source>Fav&amp;Grup</source>
        <translation>Favori &amp;Grupları</translation>
    </message>
    <message>
        <source>Yeni Favori Grup Yarat	Alt+A</source>
        <translation>Yeni Favori Grup...	Alt+A</translation>
    </message>
    <message>
        <source>Şimdiki Fav.Grubu Sil	Alt+D</source>
        <translation>Favori Grubunu Sil	Alt+D</translation>
    </message>
    <message>
        <source>Şimdiki Fav.Grubu düzenle	Alt+E</source>
        <translation>Favori Grubunu Düzenle...	Alt+E</translation>
    </message>
    <message>
        <source>Servis ara	Ctrl+F</source>
        <translation>Servis Ara	Ctrl+F</translation>
    </message>
    <message>
        <source>Sonraki çift servis	F7</source>
        <translation>Sonraki Çift Servis	F7</translation>
    </message>
    <message>
        <source>Referans listeden sırala…</source>
        <translation>Referans listeden sırala…</translation>
    </message>
    <message>
        <source>Dosya ile karşılaştır…</source>
        <translation>Dosya ile karşılaştır…</translation>
    </message>
    <message>
        <source>Konuma taşı…	Ctrl+G</source>
        <translation>Konuma taşı…	Ctrl+G</translation>
    </message>
    <message>
        <source>&amp;Yardım</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>Kullanım kılavuzu	Shift+F1</source>
        <translation>Kullanım kılavuzu	Shift+F1</translation>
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
        <source>Özgün metinler</source>
        <translation>Özgün metinler</translation>
    </message>
    <message>
        <source>Popup Menu 1</source>
        <translation>Servis Listesi</translation>
    </message>
    <message>
        <source>Kes</source>
        <translation>Kes</translation>
    </message>
    <message>
        <source>Kopyala</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Yapıştır</source>
        <translation>Yapıştır</translation>
    </message>
    <message>
        <source>İsim değiş</source>
        <translation>Yeniden Adlandır</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Favori gruba ekle</source>
        <translation>Favori gruba ekle</translation>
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
        <source>Değişiklik</source>
        <translation>Sırala</translation>
    </message>
    <message>
        <source>ŞİF den Şifresiz</source>
        <translation>Önce Şifreliler</translation>
    </message>
    <message>
        <source>Fav dan NoFav</source>
        <translation>Önce Favoriler</translation>
    </message>
    <message>
        <source>Uydu İsmi</source>
        <translation>Uydu Adına Göre</translation>
    </message>
    <message>
        <source>Popup Menu 2</source>
        <translation>Favori Listesi</translation>
    </message>
    <message>
        <source>Yeni fav grup yap</source>
        <translation>Yeni Favori Grup</translation>
    </message>
    <message>
        <source>Şimdiki fav grubu hazırla</source>
        <translation>Favori Grubunu Düzenle</translation>
    </message>
    <message>
        <source>Şimdiki fav grubu sil</source>
        <translation>Favori Grubunu Sil</translation>
    </message>
    <message>
        <source>Tovanel &amp;hakkında</source>
        <translation>Tovanel &amp;hakkında</translation>
    </message>
    <message>
        <source>Diğer listeyi aç…	Ctrl+Shift+O</source>
        <translation>Diğer listeyi aç…	Ctrl+Shift+O</translation>
    </message>
    <message>
        <source>Diğer listeyi kapat</source>
        <translation>Diğer listeyi kapat</translation>
    </message>
    <message>
        <source>Listeme kopyala	Ctrl+Shift+C</source>
        <translation>Listeme kopyala	Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>Toplu yeniden adlandır…	Ctrl+H</source>
        <translation>Toplu yeniden adlandır…	Ctrl+H</translation>
    </message>
    <message>
        <source>Transponderleri içe aktar…</source>
        <translation>Transponderleri içe aktar…</translation>
    </message>
    <message>
        <source>Tablodan yeni uydu…</source>
        <translation>Tablodan yeni uydu…</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>STB application version is too old.<byte value="xd"/><byte value="xd"/>Change STB Application program.</source>
        <translation>Cihazın yazılımı çok eski.<byte value="xd"/><byte value="xd"/>Cihazın yazılımını güncelleyin.</translation>
    </message>
    <message>
        <source>This Information cannot be downloaded<byte value="xd"/><byte value="xd"/>to Non Positioner Model!</source>
        <translation>Bu liste cihaza yüklenemez:<byte value="xd"/><byte value="xd"/>cihazda konumlandırıcı yok!</translation>
    </message>
    <message>
        <source>This Information cannot be downloaded<byte value="xd"/><byte value="xd"/>to Non Twin-Tuner Model!</source>
        <translation>Bu liste cihaza yüklenemez:<byte value="xd"/><byte value="xd"/>cihaz çift tunerli değil!</translation>
    </message>
    <message>
        <source>This Information cannot be downloaded<byte value="xd"/><byte value="xd"/>to Specialized Model!</source>
        <translation>Bu liste cihaza yüklenemez:<byte value="xd"/><byte value="xd"/>cihaz özel bir model!</translation>
    </message>
    <message>
        <source>Settop Box Information Downloading has failed!<byte value="xd"/><byte value="xd"/>Retry Download!</source>
        <translation>Liste cihaza yüklenemedi!<byte value="xd"/><byte value="xd"/>Yüklemeyi yeniden deneyin.</translation>
    </message>
    <message>
        <source>Settop Box Information Successfully Downloaded!<byte value="xd"/><byte value="xd"/>Reboot Settop Box!</source>
        <translation>Liste cihaza yüklendi.<byte value="xd"/><byte value="xd"/>Cihazı yeniden başlatın.</translation>
    </message>
    <message>
        <source>STB Information reading fail.<byte value="xd"/><byte value="xd"/>Check the serial port and STB application version.</source>
        <translation>Cihazdan okunamadı.<byte value="xd"/><byte value="xd"/>Seri portu ve cihazın yazılım sürümünü denetleyin.</translation>
    </message>
    <message>
        <source>This Application Cannot Support NVOD!

Upgrade Firmware!</source>
        <translation>Cihazın yazılımı NVOD desteklemiyor!

Cihazın yazılımını güncelleyin.</translation>
    </message>
    <message>
        <source>Not Satellite Data File!</source>
        <translation>Bu bir uydu veri dosyası değil!</translation>
    </message>
    <message>
        <source>New Version of Satellite Data File!

Please Upgrade Tovanel.</source>
        <translation>Uydu veri dosyasının sürümü daha yeni!

Lütfen Tovanel&apos;i güncelleyin.</translation>
    </message>
    <message>
        <source>This File is too old version.

NVOD Information is empty.</source>
        <translation>Bu dosyanın sürümü eski.

NVOD bilgisi içermiyor.</translation>
    </message>
    <message>
        <source>Cannot Create or Open File!</source>
        <translation>Dosya oluşturulamadı ya da açılamadı!</translation>
    </message>
    <message>
        <source>Cannot open the satellite data file.</source>
        <translation>Uydu veri dosyası açılamadı.</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <translation>böyle bir dosya ya da klasör yok</translation>
    </message>
    <message>
        <source>no permission to use it</source>
        <translation>erişim izniniz yok</translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation>bir klasör</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>disk dolu</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>disk salt okunur</translation>
    </message>
    <message>
        <source>Damaged Satellite Data File!</source>
        <translation>Uydu veri dosyası bozuk!</translation>
    </message>
    <message>
        <source>Cannot add more satellite!</source>
        <translation>Daha fazla uydu eklenemez!</translation>
    </message>
    <message>
        <source>Same Satellite Name is exist!</source>
        <translation>Bu adda bir uydu zaten var!</translation>
    </message>
    <message>
        <source>Satellite Name is too short!</source>
        <translation>Uydu adı çok kısa!</translation>
    </message>
    <message>
        <source>Delete Satellite?</source>
        <translation>Uydu silinsin mi?</translation>
    </message>
    <message>
        <source>One or more TV/Radio services use this sat info.
Want to continue?</source>
        <translation>Bu uyduyu bir ya da daha fazla TV/radyo servisi kullanıyor.
Devam edilsin mi?</translation>
    </message>
    <message>
        <source>Delete TP information?</source>
        <translation>Transponder silinsin mi?</translation>
    </message>
    <message>
        <source>One or more TV/Radio services use this TP info.
Want to continue?</source>
        <translation>Bu transponderi bir ya da daha fazla TV/radyo servisi kullanıyor.
Devam edilsin mi?</translation>
    </message>
    <message>
        <source>Delete Current information?</source>
        <translation>Açık liste silinsin mi?</translation>
    </message>
    <message>
        <source>Save changes?</source>
        <translation>Değişiklikler kaydedilsin mi?</translation>
    </message>
    <message>
        <source>STB Information reading fail.<byte value="xd"/><byte value="xd"/>Memory allocation error occurred. Please Retry.</source>
        <translation>Cihazdan okunamadı.<byte value="xd"/><byte value="xd"/>Bellek yetmedi. Lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source>STB Information reading fail.<byte value="xd"/><byte value="xd"/>Time Out! Please Retry.</source>
        <translation>Cihazdan okunamadı.<byte value="xd"/><byte value="xd"/>Cihaz zamanında yanıt vermedi. Lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source>STB Information reading fail.<byte value="xd"/><byte value="xd"/>CRC Error occurred. Please Retry.</source>
        <translation>Cihazdan okunamadı.<byte value="xd"/><byte value="xd"/>Bir blok bozuk geldi (CRC hatası). Lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source>Have no STB information.</source>
        <translation>Cihaza yüklenecek liste yok.</translation>
    </message>
    <message>
        <source>STB Information Downloading fail.<byte value="xd"/><byte value="xd"/>Check the serial port and STB application version.</source>
        <translation>Cihaza yüklenemedi.<byte value="xd"/><byte value="xd"/>Seri portu ve cihazın yazılım sürümünü denetleyin.</translation>
    </message>
    <message>
        <source>fail to create progress</source>
        <translation>İlerleme gösterilemiyor.</translation>
    </message>
    <message>
        <source>Delete This Service?</source>
        <translation>Bu servis silinsin mi?</translation>
    </message>
    <message>
        <source>Delete These %d Services?</source>
        <translation>Bu %d servis silinsin mi?</translation>
    </message>
    <message>
        <source>The group is full: %d of the selected services were added.</source>
        <translation>Grup doldu: seçili servislerden %d tanesi eklendi.</translation>
    </message>
    <message>
        <source>Delete Current TV Service?</source>
        <translation>Seçili TV servisi silinsin mi?</translation>
    </message>
    <message>
        <source>Delete Current Radio Service?</source>
        <translation>Seçili radyo servisi silinsin mi?</translation>
    </message>
    <message>
        <source>Cannot add more Favorite Group Information!</source>
        <translation>Daha fazla favori grup eklenemez!</translation>
    </message>
    <message>
        <source>Favorite Group Name is needed!</source>
        <translation>Favori grubun bir adı olmalı!</translation>
    </message>
    <message>
        <source>Same Group Name exist!</source>
        <translation>Bu adda bir grup zaten var!</translation>
    </message>
    <message>
        <source>Favorite Group entry is empty.</source>
        <translation>Hiç favori grup yok.</translation>
    </message>
    <message>
        <source>Favorite Group name is too Long!</source>
        <translation>Favori grup adı çok uzun!</translation>
    </message>
    <message>
        <source>Cannot insert more service!</source>
        <translation>Bu gruba daha fazla servis eklenemez!</translation>
    </message>
    <message>
        <source>Cannot Change Service Type</source>
        <translation>Grupta servis varken servis tipi değiştirilemez.</translation>
    </message>
    <message>
        <source>Delete %s&apos;s group information?</source>
        <translation>&quot;%s&quot; grubu silinsin mi?</translation>
    </message>
    <message>
        <source>Delete This Favorite Item?</source>
        <translation>Bu servis gruptan çıkarılsın mı?</translation>
    </message>
    <message>
        <source>Delete These %d Favorite Items?</source>
        <translation>Bu %d servis gruptan çıkarılsın mı?</translation>
    </message>
    <message>
        <source>Service Name is too long.</source>
        <translation>Servis adı çok uzun.</translation>
    </message>
    <message>
        <source>Service Index is too big!</source>
        <translation>Konum çok büyük!</translation>
    </message>
    <message>
        <source>Service Index is too small!</source>
        <translation>Konum çok küçük!</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 zaten var.
Üzerine yazılsın mı?</translation>
    </message>
    <message>
        <source>Çift kayıtlı servis bulunamadı.</source>
        <translation>Çift kayıtlı servis bulunamadı.</translation>
    </message>
    <message>
        <source>Favori gruplar da referans listeden alınsın mı?<byte value="xd"/><byte value="xd"/>Hayır: bu listenin kendi favori grupları kalır.</source>
        <translation>Favori gruplar da referans listeden alınsın mı?<byte value="xd"/><byte value="xd"/>Hayır: bu listenin kendi favori grupları kalır.</translation>
    </message>
    <message>
        <source>TV: %1 eşleşti (%2 adla), %3 yeni, referanstan %4 bulunamadı.<byte value="xd"/>Radyo: %5 eşleşti (%6 adla), %7 yeni, referanstan %8 bulunamadı.</source>
        <translation>TV: %1 eşleşti (%2 adla), %3 yeni, referanstan %4 bulunamadı.<byte value="xd"/>Radyo: %5 eşleşti (%6 adla), %7 yeni, referanstan %8 bulunamadı.</translation>
    </message>
    <message>
        <source>Yedek alınamadı: %1 Yine de kaydedilsin mi?</source>
        <translation>Yedek alınamadı: %1 Yine de kaydedilsin mi?</translation>
    </message>
    <message>
        <source>Dosya siz açtıktan sonra değişti: %1

Diskteki dosyanın üzerine yazılsın mı?</source>
        <translation>Dosya siz açtıktan sonra değişti: %1

Diskteki dosyanın üzerine yazılsın mı?</translation>
    </message>
    <message>
        <source>Dosya siz açtıktan sonra değişti: %1

Diskteki hâli yeniden yüklensin mi?</source>
        <translation>Dosya siz açtıktan sonra değişti: %1

Diskteki hâli yeniden yüklensin mi?</translation>
    </message>
    <message>
        <source>Kaydedilmemiş değişiklikler bulundu (%1). Geri yüklensin mi?</source>
        <translation>Kaydedilmemiş değişiklikler bulundu (%1). Geri yüklensin mi?</translation>
    </message>
    <message>
        <source>Alıcıdaki liste yazılan listeden farklı: %1.

Alıcıdan okunan liste yedek olarak saklandı: %2</source>
        <translation>Alıcıdaki liste yazılan listeden farklı: %1.

Alıcıdan okunan liste yedek olarak saklandı: %2</translation>
    </message>
    <message>
        <source>Liste alıcıya yazıldı ve geri okunarak doğrulandı.

Alıcıyı yeniden başlatın.</source>
        <translation>Liste alıcıya yazıldı ve geri okunarak doğrulandı.

Alıcıyı yeniden başlatın.</translation>
    </message>
    <message>
        <source>Liste yazıldı, ancak doğrulamak için alıcıdan geri okunamadı.</source>
        <translation>Liste yazıldı, ancak doğrulamak için alıcıdan geri okunamadı.</translation>
    </message>
    <message>
        <source>Alıcının listesi yedeklenemedi: %1</source>
        <translation>Alıcının listesi yedeklenemedi: %1</translation>
    </message>
    <message>
        <source>Kaydedilmemiş değişiklikler yedeklere taşınamadı: %1</source>
        <translation>Kaydedilmemiş değişiklikler yedeklere taşınamadı: %1</translation>
    </message>
    <message>
        <source>Yedek okunamadı: %1</source>
        <translation>Yedek okunamadı: %1</translation>
    </message>
    <message>
        <source>A transfer with the receiver is running.<byte value="xd"/><byte value="xd"/>Wait until it has ended.</source>
        <translation>Cihazla aktarım sürüyor.<byte value="xd"/><byte value="xd"/>Bitmesini bekleyin.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Lütfen bir tam sayı girin.</translation>
    </message>
    <message>
        <source>Please enter a positive integer.</source>
        <translation>Lütfen pozitif bir tam sayı girin.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Lütfen %1 ile %2 arasında bir tam sayı girin.</translation>
    </message>
    <message>
        <source>Damaged Satellite Data File!

The file ends inside its header.</source>
        <translation>Uydu veri dosyası bozuk!

Dosya başlığının içinde bitiyor.</translation>
    </message>
    <message>
        <source>Damaged Satellite Data File!

The file is %1 bytes long; it is cut short.</source>
        <translation>Uydu veri dosyası bozuk!

Dosya %1 bayt uzunluğunda; sonu eksik.</translation>
    </message>
    <message>
        <source>Damaged Satellite Data File!

The file is %1 bytes long; its NVOD tables are cut short.</source>
        <translation>Uydu veri dosyası bozuk!

Dosya %1 bayt uzunluğunda; NVOD tabloları eksik.</translation>
    </message>
    <message>
        <source>Damaged Satellite Data File!

The file cannot be loaded: it holds %1 TV services, more than %2.</source>
        <translation>Uydu veri dosyası bozuk!

Dosya yüklenemiyor: %1 TV servisi içeriyor, en çok %2 olabilir.</translation>
    </message>
    <message>
        <source>Damaged Satellite Data File!

The file cannot be loaded: it holds %1 radio services, more than %2.</source>
        <translation>Uydu veri dosyası bozuk!

Dosya yüklenemiyor: %1 radyo servisi içeriyor, en çok %2 olabilir.</translation>
    </message>
    <message>
        <source>Damaged Satellite Data File!

The file cannot be loaded: satellite %1 has %2 transponders, more than %3.</source>
        <translation>Uydu veri dosyası bozuk!

Dosya yüklenemiyor: %1. uydunun %2 transponderi var, en çok %3 olabilir.</translation>
    </message>
    <message>
        <source>Damaged Satellite Data File!

The file cannot be loaded: it holds %1 favourite groups, more than %2.</source>
        <translation>Uydu veri dosyası bozuk!

Dosya yüklenemiyor: %1 favori grup içeriyor, en çok %2 olabilir.</translation>
    </message>
    <message>
        <source>Damaged Satellite Data File!

The file cannot be loaded: favourite group %1 has %2 entries, more than %3.</source>
        <translation>Uydu veri dosyası bozuk!

Dosya yüklenemiyor: %1. favori grubun %2 servisi var, en çok %3 olabilir.</translation>
    </message>
    <message>
        <source>Hiçbir şey kopyalanmadı, çünkü sığmıyor:<byte value="xd"/><byte value="xd"/>%1</source>
        <translation>Hiçbir şey kopyalanmadı, çünkü sığmıyor:<byte value="xd"/><byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>%5: kopyalanacak %1 servis, yer %2 (%3 / %4 dolu)</source>
        <translation>%5: kopyalanacak %1 servis, yer %2 (%3 / %4 dolu)</translation>
    </message>
    <message>
        <source>Uydular: eklenecek %1 uydu, yer %2 (%3 / %4 dolu)</source>
        <translation>Uydular: eklenecek %1 uydu, yer %2 (%3 / %4 dolu)</translation>
    </message>
    <message>
        <source>%5 uydusu: eklenecek %1 transponder, yer %2 (%3 / %4 dolu)</source>
        <translation>%5 uydusu: eklenecek %1 transponder, yer %2 (%3 / %4 dolu)</translation>
    </message>
    <message>
        <source>Favori gruplar: eklenecek %1 grup, yer %2 (%3 / %4 dolu)</source>
        <translation>Favori gruplar: eklenecek %1 grup, yer %2 (%3 / %4 dolu)</translation>
    </message>
    <message>
        <source>%5 favori grubu: eklenecek %1 servis, yer %2 (%3 / %4 dolu)</source>
        <translation>%5 favori grubu: eklenecek %1 servis, yer %2 (%3 / %4 dolu)</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Radyo</source>
        <translation>Radyo</translation>
    </message>
    <message>
        <source>%1 bir klasör; liste onun yerine kaydedilemez.

Başka bir adla kaydedilsin mi?</source>
        <translation>%1 bir klasör; liste onun yerine kaydedilemez.

Başka bir adla kaydedilsin mi?</translation>
    </message>
    <message>
        <source>%1: no such device.</source>
        <translation>%1: böyle bir aygıt yok.</translation>
    </message>
    <message>
        <source>%1: permission denied. Serial devices belong to the dialout group: add yourself (sudo usermod -aG dialout $USER) and log in again.</source>
        <translation>%1: erişim izni yok. Seri aygıtlar dialout grubuna aittir: kendinizi bu gruba ekleyin (sudo usermod -aG dialout $(whoami)) ve yeniden oturum açın.</translation>
    </message>
    <message>
        <source>%1: busy; another program is using it.</source>
        <translation>%1: meşgul; başka bir program kullanıyor.</translation>
    </message>
    <message>
        <source>%1: not a serial device.</source>
        <translation>%1: seri aygıt değil.</translation>
    </message>
    <message>
        <source>Alıcının listesi okunamadı; alıcıya hiçbir şey yazılmadı.</source>
        <translation>Alıcının listesi okunamadı; alıcıya hiçbir şey yazılmadı.</translation>
    </message>
    <message>
        <source>Alıcının listesi yedeklenemedi: %1 Alıcıya hiçbir şey yazılmadı.</source>
        <translation>Alıcının listesi yedeklenemedi: %1 Alıcıya hiçbir şey yazılmadı.</translation>
    </message>
    <message>
        <source>Servisler listenize kopyalanamadı: %1 Alıcıya hiçbir şey yazılmadı.</source>
        <translation>Servisler listenize kopyalanamadı: %1 Alıcıya hiçbir şey yazılmadı.</translation>
    </message>
    <message>
        <source>Cihazdaki liste açık listenin yerine mi geçsin, yanına mı alınsın?</source>
        <translation>Cihazdaki liste açık listenin yerine mi geçsin, yanına mı alınsın?</translation>
    </message>
    <message>
        <source>%1: no such port. The ports present: %2.</source>
        <translation>%1: böyle bir port yok. Bulunan portlar: %2.</translation>
    </message>
    <message>
        <source>%1: no such port. Windows reports no COM port.</source>
        <translation>%1: böyle bir port yok. Windows hiçbir COM portu bildirmiyor.</translation>
    </message>
    <message>
        <source>%1: the port does not offer this speed.</source>
        <translation>%1: port bu hızı sunmuyor.</translation>
    </message>
    <message>
        <source>%1: cannot open the port (%2).</source>
        <translation>%1: port açılamadı (%2).</translation>
    </message>
    <message>
        <source>%1: cannot set the line speed and framing (%2).</source>
        <translation>%1: hat hızı ve çerçevesi ayarlanamadı (%2).</translation>
    </message>
    <message>
        <source>%1: cannot set the port&apos;s time-outs (%2).</source>
        <translation>%1: portun zaman aşımları ayarlanamadı (%2).</translation>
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
        <translation>Konumlandırıcılı Model</translation>
    </message>
    <message>
        <source>Twin-Tuner PVR Model</source>
        <translation>Çift Tunerli PVR Model</translation>
    </message>
    <message>
        <source>Single-Tuner PVR Model</source>
        <translation>Tek Tunerli PVR Model</translation>
    </message>
</context>
<context>
    <name>OtherList</name>
    <message>
        <source>Diğer liste: %1</source>
        <translation>Diğer liste: %1</translation>
    </message>
    <message>
        <source>cihazdan okunan liste</source>
        <translation>cihazdan okunan liste</translation>
    </message>
    <message>
        <source>Servis ara</source>
        <translation>Servis ara</translation>
    </message>
    <message>
        <source>Sadece bende olmayanlar</source>
        <translation>Sadece bende olmayanlar</translation>
    </message>
    <message>
        <source>Servis</source>
        <translation>Servis</translation>
    </message>
    <message>
        <source>Listemde yok</source>
        <translation>Listemde yok</translation>
    </message>
    <message>
        <source>Listemde var</source>
        <translation>Listemde var</translation>
    </message>
    <message>
        <source>Listemde başka değerlerle var: %1</source>
        <translation>Listemde başka değerlerle var: %1</translation>
    </message>
    <message>
        <source>ad</source>
        <translation>ad</translation>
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
        <translation>ses PID</translation>
    </message>
    <message>
        <source>şifreli</source>
        <translation>şifreli</translation>
    </message>
    <message>
        <source>%1 bende yok, %2 var, %3 başka değerlerle var</source>
        <translation>%1 bende yok, %2 var, %3 başka değerlerle var</translation>
    </message>
    <message>
        <source>%1 favori grup</source>
        <translation>%1 favori grup</translation>
    </message>
    <message>
        <source>%1 (%2 servis)</source>
        <translation>%1 (%2 servis)</translation>
    </message>
    <message>
        <source>Listeme kopyala</source>
        <translation>Listeme kopyala</translation>
    </message>
    <message>
        <source>Yine de kopyala</source>
        <translation>Yine de kopyala</translation>
    </message>
    <message>
        <source>Değerleri al</source>
        <translation>Değerleri al</translation>
    </message>
    <message>
        <source>Adı da al</source>
        <translation>Adı da al</translation>
    </message>
    <message>
        <source>Grubu kopyala</source>
        <translation>Grubu kopyala</translation>
    </message>
    <message>
        <source>Eksik servisleri de kopyala</source>
        <translation>Eksik servisleri de kopyala</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Download to SetTopBox</source>
        <translation>Cihaza yükleniyor</translation>
    </message>
    <message>
        <source>Cihazdan Blg.Aliyor..</source>
        <translation>Cihazdan alınıyor...</translation>
    </message>
    <message>
        <source>Alıcının listesi yedekleniyor</source>
        <translation>Alıcının listesi yedekleniyor</translation>
    </message>
</context>
<context>
    <name>Rename</name>
    <message>
        <source>Desende %1. grup yok</source>
        <translation>Desende %1. grup yok</translation>
    </message>
    <message>
        <source>Desendeki %1 hiçbir adda bulunamaz</source>
        <translation>Desendeki %1 hiçbir adda bulunamaz</translation>
    </message>
    <message>
        <source>Açılan ve kapanan parantezler eşleşmiyor</source>
        <translation>Açılan ve kapanan parantezler eşleşmiyor</translation>
    </message>
    <message>
        <source>[ kapanmamış</source>
        <translation>[ kapanmamış</translation>
    </message>
    <message>
        <source>{ } içindeki sayı geçersiz</source>
        <translation>{ } içindeki sayı geçersiz</translation>
    </message>
    <message>
        <source>Aralığın sonu başından önce geliyor</source>
        <translation>Aralığın sonu başından önce geliyor</translation>
    </message>
    <message>
        <source>Bilinmeyen kaçış dizisi ya da sonda \</source>
        <translation>Bilinmeyen kaçış dizisi ya da sonda \</translation>
    </message>
    <message>
        <source>*, +, ? ya da { önünde tekrarlanacak bir şey yok</source>
        <translation>*, +, ? ya da { önünde tekrarlanacak bir şey yok</translation>
    </message>
    <message>
        <source>Desen geçersiz</source>
        <translation>Desen geçersiz</translation>
    </message>
    <message>
        <source>%1 alıcıda saklanamaz</source>
        <translation>%1 alıcıda saklanamaz</translation>
    </message>
    <message>
        <source>Ad boş kalır</source>
        <translation>Ad boş kalır</translation>
    </message>
    <message>
        <source>%1 baytta kesildi</source>
        <translation>%1 baytta kesildi</translation>
    </message>
    <message>
        <source>Bu ad başka bir serviste de var</source>
        <translation>Bu ad başka bir serviste de var</translation>
    </message>
    <message>
        <source>Konum</source>
        <translation>Konum</translation>
    </message>
    <message>
        <source>Eski ad</source>
        <translation>Eski ad</translation>
    </message>
    <message>
        <source>Yeni ad</source>
        <translation>Yeni ad</translation>
    </message>
    <message>
        <source>Not</source>
        <translation>Not</translation>
    </message>
    <message>
        <source>Toplu yeniden adlandır</source>
        <translation>Toplu yeniden adlandır</translation>
    </message>
    <message>
        <source>Seçili %1 servis</source>
        <translation>Seçili %1 servis</translation>
    </message>
    <message>
        <source>Gösterilen %1 servis</source>
        <translation>Gösterilen %1 servis</translation>
    </message>
    <message>
        <source>Tümü</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>Bul:</source>
        <translation>Bul:</translation>
    </message>
    <message>
        <source>Yerine:</source>
        <translation>Yerine:</translation>
    </message>
    <message>
        <source>Düzenli ifade (\1-\9 gruplar)</source>
        <translation>Düzenli ifade (\1-\9 gruplar)</translation>
    </message>
    <message>
        <source>Büyük/küçük harf duyarlı</source>
        <translation>Büyük/küçük harf duyarlı</translation>
    </message>
    <message>
        <source>Baştan sil:</source>
        <translation>Baştan sil:</translation>
    </message>
    <message>
        <source>Sondan sil:</source>
        <translation>Sondan sil:</translation>
    </message>
    <message>
        <source>Baştaki ve sondaki boşlukları sil, aradakileri teke indir</source>
        <translation>Baştaki ve sondaki boşlukları sil, aradakileri teke indir</translation>
    </message>
    <message>
        <source>Değiştirme</source>
        <translation>Değiştirme</translation>
    </message>
    <message>
        <source>BÜYÜK HARF</source>
        <translation>BÜYÜK HARF</translation>
    </message>
    <message>
        <source>küçük harf</source>
        <translation>küçük harf</translation>
    </message>
    <message>
        <source>Kelime Başları Büyük</source>
        <translation>Kelime Başları Büyük</translation>
    </message>
    <message>
        <source>Harf:</source>
        <translation>Harf:</translation>
    </message>
    <message>
        <source>Başa ekle:</source>
        <translation>Başa ekle:</translation>
    </message>
    <message>
        <source>Sona ekle:</source>
        <translation>Sona ekle:</translation>
    </message>
    <message>
        <source>Adları diğer listeden al</source>
        <translation>Adları diğer listeden al</translation>
    </message>
    <message>
        <source>%1 ad değişecek</source>
        <translation>%1 ad değişecek</translation>
    </message>
    <message>
        <source>%1 ad kesilecek</source>
        <translation>%1 ad kesilecek</translation>
    </message>
    <message>
        <source>%1 ad başka bir servisinkiyle aynı</source>
        <translation>%1 ad başka bir servisinkiyle aynı</translation>
    </message>
    <message>
        <source>%1 ad kabul edilmez</source>
        <translation>%1 ad kabul edilmez</translation>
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
        <translation>Radyo</translation>
    </message>
    <message>
        <source>Referans listeden sırala</source>
        <translation>Referans listeden sırala</translation>
    </message>
    <message>
        <source>Tablo</source>
        <translation>Tablo</translation>
    </message>
    <message>
        <source>Sıra</source>
        <translation>Sıra</translation>
    </message>
    <message>
        <source>Referanstaki sıra</source>
        <translation>Referanstaki sıra</translation>
    </message>
    <message>
        <source>Eski ad</source>
        <translation>Eski ad</translation>
    </message>
    <message>
        <source>Yeni ad</source>
        <translation>Yeni ad</translation>
    </message>
    <message>
        <source>Ada göre</source>
        <translation>Ada göre</translation>
    </message>
    <message>
        <source>Taramadaki sıra</source>
        <translation>Taramadaki sıra</translation>
    </message>
    <message>
        <source>Ad</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Diğer listeden kopyala</source>
        <translation>Diğer listeden kopyala</translation>
    </message>
    <message>
        <source>Eski adları koru</source>
        <translation>Eski adları koru</translation>
    </message>
    <message>
        <source>Yeni servisler</source>
        <translation>Yeni servisler</translation>
    </message>
    <message>
        <source>Sona</source>
        <translation>Sona</translation>
    </message>
    <message>
        <source>Komşusunun yanına</source>
        <translation>Komşusunun yanına</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Uygula</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>silinecek</source>
        <translation>silinecek</translation>
    </message>
    <message>
        <source>Eşleşen (%1)</source>
        <translation>Eşleşen (%1)</translation>
    </message>
    <message>
        <source>Yeni (%1)</source>
        <translation>Yeni (%1)</translation>
    </message>
    <message>
        <source>Bulunamayan (%1)</source>
        <translation>Bulunamayan (%1)</translation>
    </message>
    <message>
        <source>%1 yeni servis silinecek.</source>
        <translation>%1 yeni servis silinecek.</translation>
    </message>
</context>
<context>
    <name>Selection</name>
    <message>
        <source>Konuma taşı</source>
        <translation>Konuma taşı</translation>
    </message>
    <message>
        <source>%1 servisin ilki için yeni konum (1-%2):</source>
        <translation>%1 servisin ilki için yeni konum (1-%2):</translation>
    </message>
    <message>
        <source>Yeni konum (1-%1):</source>
        <translation>Yeni konum (1-%1):</translation>
    </message>
    <message>
        <source>%1 servis seçili</source>
        <translation>%1 servis seçili</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Kaydedildi: %1</source>
        <translation>Kaydedildi: %1</translation>
    </message>
    <message>
        <source>Açıldı: %1</source>
        <translation>Açıldı: %1</translation>
    </message>
    <message>
        <source>Cihazdan %1 TV ve %2 radyo servisi okundu.</source>
        <translation>Cihazdan %1 TV ve %2 radyo servisi okundu.</translation>
    </message>
    <message>
        <source>Liste cihaza yazıldı.</source>
        <translation>Liste cihaza yazıldı.</translation>
    </message>
    <message>
        <source>TV servisleri sıralandı: %1.</source>
        <translation>TV servisleri sıralandı: %1.</translation>
    </message>
    <message>
        <source>Radyo servisleri sıralandı: %1.</source>
        <translation>Radyo servisleri sıralandı: %1.</translation>
    </message>
    <message>
        <source>TV servisi silindi: %1</source>
        <translation>TV servisi silindi: %1</translation>
    </message>
    <message>
        <source>Radyo servisi silindi: %1</source>
        <translation>Radyo servisi silindi: %1</translation>
    </message>
    <message>
        <source>%1 servis silindi.</source>
        <translation>%1 servis silindi.</translation>
    </message>
    <message>
        <source>Servisler referans listeye göre sıralandı.</source>
        <translation>Servisler referans listeye göre sıralandı.</translation>
    </message>
    <message>
        <source>alfabetik</source>
        <translation>alfabetik</translation>
    </message>
    <message>
        <source>şifreliler önce</source>
        <translation>şifreliler önce</translation>
    </message>
    <message>
        <source>favoriler önce</source>
        <translation>favoriler önce</translation>
    </message>
    <message>
        <source>uydu adına göre</source>
        <translation>uydu adına göre</translation>
    </message>
    <message>
        <source>Servis %1. konuma taşındı</source>
        <translation>Servis %1. konuma taşındı</translation>
    </message>
    <message>
        <source>%1 servis %2. konuma taşındı</source>
        <translation>%1 servis %2. konuma taşındı</translation>
    </message>
    <message>
        <source>%1 servis %2 grubuna eklendi</source>
        <translation>%1 servis %2 grubuna eklendi</translation>
    </message>
    <message>
        <source>Seçili servisler zaten %1 grubunda</source>
        <translation>Seçili servisler zaten %1 grubunda</translation>
    </message>
    <message>
        <source>%1 dosyasına yazıldı</source>
        <translation>%1 dosyasına yazıldı</translation>
    </message>
    <message>
        <source>Servisin yeni adı: %1</source>
        <translation>Servisin yeni adı: %1</translation>
    </message>
    <message>
        <source>Servis kopyalandı: %1</source>
        <translation>Servis kopyalandı: %1</translation>
    </message>
    <message>
        <source>Servis kesildi: %1</source>
        <translation>Servis kesildi: %1</translation>
    </message>
    <message>
        <source>Servis %1. konuma yapıştırıldı</source>
        <translation>Servis %1. konuma yapıştırıldı</translation>
    </message>
    <message>
        <source>Uydu eklendi: %1</source>
        <translation>Uydu eklendi: %1</translation>
    </message>
    <message>
        <source>Uydu silindi: %1</source>
        <translation>Uydu silindi: %1</translation>
    </message>
    <message>
        <source>%1 MHz transponderi kaydedildi</source>
        <translation>%1 MHz transponderi kaydedildi</translation>
    </message>
    <message>
        <source>%1 MHz transponderi silindi</source>
        <translation>%1 MHz transponderi silindi</translation>
    </message>
    <message>
        <source>Favori grup eklendi: %1</source>
        <translation>Favori grup eklendi: %1</translation>
    </message>
    <message>
        <source>Favori grup değiştirildi: %1</source>
        <translation>Favori grup değiştirildi: %1</translation>
    </message>
    <message>
        <source>Favori grup silindi: %1</source>
        <translation>Favori grup silindi: %1</translation>
    </message>
    <message>
        <source>%1 servis %2 grubundan çıkarıldı</source>
        <translation>%1 servis %2 grubundan çıkarıldı</translation>
    </message>
    <message>
        <source>%1 servis grupta %2. sıraya taşındı</source>
        <translation>%1 servis grupta %2. sıraya taşındı</translation>
    </message>
    <message>
        <source>Dosya yok</source>
        <translation>Dosya yok</translation>
    </message>
    <message>
        <source>Dosya siz açtıktan sonra değişti: %1</source>
        <translation>Dosya siz açtıktan sonra değişti: %1</translation>
    </message>
    <message>
        <source>Alıcıdaki liste doğrulandı</source>
        <translation>Alıcıdaki liste doğrulandı</translation>
    </message>
    <message>
        <source>Son değişiklik geri alındı</source>
        <translation>Son değişiklik geri alındı</translation>
    </message>
    <message>
        <source>Geri alınan değişiklik yinelendi</source>
        <translation>Geri alınan değişiklik yinelendi</translation>
    </message>
    <message>
        <source>Açılamadı: %1</source>
        <translation>Açılamadı: %1</translation>
    </message>
    <message>
        <source>Cihazdan okunmadı: açık liste olduğu gibi kaldı</source>
        <translation>Cihazdan okunmadı: açık liste olduğu gibi kaldı</translation>
    </message>
    <message>
        <source>Tablodaki sıra listeye uygulandı (%1 servis)</source>
        <translation>Tablodaki sıra listeye uygulandı (%1 servis)</translation>
    </message>
    <message>
        <source>Kaydedilmemiş değişiklikler geri yüklendi</source>
        <translation>Kaydedilmemiş değişiklikler geri yüklendi</translation>
    </message>
    <message>
        <source>Kaydedilmemiş değişiklikler yedeklere kondu: %1</source>
        <translation>Kaydedilmemiş değişiklikler yedeklere kondu: %1</translation>
    </message>
    <message>
        <source>Kaydedilmedi: %1 olduğu gibi kaldı</source>
        <translation>Kaydedilmedi: %1 olduğu gibi kaldı</translation>
    </message>
    <message>
        <source>%1 servis kopyalandı, %2 zaten vardı; %3 uydu ve %4 transponder eklendi</source>
        <translation>%1 servis kopyalandı, %2 zaten vardı; %3 uydu ve %4 transponder eklendi</translation>
    </message>
    <message>
        <source>%1 servisin değerleri alındı</source>
        <translation>%1 servisin değerleri alındı</translation>
    </message>
    <message>
        <source>Seçili servislerin hiçbiri listenizde başka değerlerle yok</source>
        <translation>Seçili servislerin hiçbiri listenizde başka değerlerle yok</translation>
    </message>
    <message>
        <source>%1 grubu eklendi: %2 servis; %3 servis kopyalandı</source>
        <translation>%1 grubu eklendi: %2 servis; %3 servis kopyalandı</translation>
    </message>
    <message>
        <source>%1 grubu dolduruldu: %2 servis eklendi; %3 servis kopyalandı</source>
        <translation>%1 grubu dolduruldu: %2 servis eklendi; %3 servis kopyalandı</translation>
    </message>
    <message>
        <source>Yanına açıldı: %1</source>
        <translation>Yanına açıldı: %1</translation>
    </message>
    <message>
        <source>%1 servis yeniden adlandırıldı</source>
        <translation>%1 servis yeniden adlandırıldı</translation>
    </message>
    <message>
        <source>%1 transponder eklendi, %2 zaten vardı</source>
        <translation>%1 transponder eklendi, %2 zaten vardı</translation>
    </message>
    <message>
        <source>Yazma iptal edildi; alıcının listesi yedeklere kondu.</source>
        <translation>Yazma iptal edildi; alıcının listesi yedeklere kondu.</translation>
    </message>
    <message>
        <source>LNB ayarları diğer listedekinden farklı, sizinkiler korundu: %1</source>
        <translation>LNB ayarları diğer listedekinden farklı, sizinkiler korundu: %1</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>Favori gruplar</source>
        <translation>Favori gruplar</translation>
    </message>
    <message>
        <source>İşaretli gruplar seçili servisleri tutar.</source>
        <translation>İşaretli gruplar seçili servisleri tutar.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Ad</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Uydu</source>
        <translation>Uydu</translation>
    </message>
    <message>
        <source>Frekans</source>
        <translation>Frekans</translation>
    </message>
    <message>
        <source>Polarite</source>
        <translation>Polarizasyon</translation>
    </message>
    <message>
        <source>Sembol oranı</source>
        <translation>Sembol hızı</translation>
    </message>
    <message>
        <source>Servis ID</source>
        <translation>Servis ID</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>Video PID</translation>
    </message>
    <message>
        <source>Ses PID</source>
        <translation>Ses PID</translation>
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
        <translation>Kilitli</translation>
    </message>
    <message>
        <source>Atla</source>
        <translation>Atla</translation>
    </message>
    <message>
        <source>Favoriler</source>
        <translation>Favoriler</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Radyo</source>
        <translation>Radyo</translation>
    </message>
    <message>
        <source>TV servislerinin tablosu</source>
        <translation>TV servislerinin tablosu</translation>
    </message>
    <message>
        <source>Radyo servislerinin tablosu</source>
        <translation>Radyo servislerinin tablosu</translation>
    </message>
    <message>
        <source>Ada göre süz (Ctrl+F)</source>
        <translation>Ada göre süz (Ctrl+F)</translation>
    </message>
    <message>
        <source>Adında bu metin geçen servisleri gösterir. Enter veya Aşağı ok ilk satıra geçer.</source>
        <translation>Adında bu metin geçen servisleri gösterir. Enter veya Aşağı ok ilk satıra geçer.</translation>
    </message>
    <message>
        <source>Yalnız bu uydunun servislerini gösterir.</source>
        <translation>Yalnız bu uydunun servislerini gösterir.</translation>
    </message>
    <message>
        <source>CAS: hepsi</source>
        <translation>CAS: hepsi</translation>
    </message>
    <message>
        <source>Şifreli</source>
        <translation>Şifreli</translation>
    </message>
    <message>
        <source>Şifresiz</source>
        <translation>Şifresiz</translation>
    </message>
    <message>
        <source>Şifreli ya da şifresiz servisleri gösterir.</source>
        <translation>Şifreli ya da şifresiz servisleri gösterir.</translation>
    </message>
    <message>
        <source>Kilitli: hepsi</source>
        <translation>Kilitli: hepsi</translation>
    </message>
    <message>
        <source>Kilitsiz</source>
        <translation>Kilitsiz</translation>
    </message>
    <message>
        <source>Kilitli ya da kilitsiz servisleri gösterir.</source>
        <translation>Kilitli ya da kilitsiz servisleri gösterir.</translation>
    </message>
    <message>
        <source>Atla: hepsi</source>
        <translation>Atla: hepsi</translation>
    </message>
    <message>
        <source>Atlanan</source>
        <translation>Atlanan</translation>
    </message>
    <message>
        <source>Atlanmayan</source>
        <translation>Atlanmayan</translation>
    </message>
    <message>
        <source>Atlanan ya da atlanmayan servisleri gösterir.</source>
        <translation>Atlanan ya da atlanmayan servisleri gösterir.</translation>
    </message>
    <message>
        <source>Bir favori grubundaki ya da hiçbir gruptaki servisleri gösterir.</source>
        <translation>Bir favori grubundaki ya da hiçbir gruptaki servisleri gösterir.</translation>
    </message>
    <message>
        <source>Sırayı listeye uygula</source>
        <translation>Sırayı listeye uygula</translation>
    </message>
    <message>
        <source>Başlığa tıklayınca sıralar; Enter adı düzenler, Boşluk imlecin altındaki işareti değiştirir.</source>
        <translation>Başlığa tıklayınca sıralar; Enter adı düzenler, Boşluk imlecin altındaki işareti değiştirir.</translation>
    </message>
    <message>
        <source>Tıklayınca sıralar, üçüncü tıklama liste sırasına döner; sağ tık sütunları gizler ya da gösterir.</source>
        <translation>Tıklayınca sıralar, üçüncü tıklama liste sırasına döner; sağ tık sütunları gizler ya da gösterir.</translation>
    </message>
    <message>
        <source>Tüm uydular</source>
        <translation>Tüm uydular</translation>
    </message>
    <message>
        <source>Favori: hepsi</source>
        <translation>Favori: hepsi</translation>
    </message>
    <message>
        <source>Grupsuz</source>
        <translation>Grupsuz</translation>
    </message>
    <message>
        <source>Tabloda görünen sırayı listenin sırası yapar (bir adım).</source>
        <translation>Tabloda görünen sırayı listenin sırası yapar (bir adım).</translation>
    </message>
    <message>
        <source>Tablo liste sırasında: önce bir başlığa tıklayıp sıralayın.</source>
        <translation>Tablo liste sırasında: önce bir başlığa tıklayıp sıralayın.</translation>
    </message>
    <message>
        <source>Süzgeç bazı servisleri gizliyor: önce süzgeci temizleyin.</source>
        <translation>Süzgeç bazı servisleri gizliyor: önce süzgeci temizleyin.</translation>
    </message>
    <message>
        <source>%1 / %2 servis, %3 seçili</source>
        <translation>%1 / %2 servis, %3 seçili</translation>
    </message>
    <message>
        <source>%1 / %2 servis</source>
        <translation>%1 / %2 servis</translation>
    </message>
</context>
<context>
    <name>Tooltip</name>
    <message>
        <source>Uydu: transponderleri ve LNB ayarları gösterilecek uyduyu seçin.</source>
        <translation>Uydu: transponderleri ve LNB ayarları gösterilecek uyduyu seçin.</translation>
    </message>
    <message>
        <source>Seçili uydunun transponderleri: frekans (MHz), sembol oranı (KS/s), polarite. Düzenlemek için çift tıklayın; Alt+T yeni TP ekler.</source>
        <translation>Seçili uydunun transponderleri: frekans (MHz), sembol hızı (kS/s), polarizasyon. Düzenlemek için çift tıklayın; Alt+T yeni TP ekler.</translation>
    </message>
    <message>
        <source>LNB tipi: LNB&apos;nin yerel osilatör frekansı. &quot;User&quot; ile alt frekansı kendiniz girersiniz.</source>
        <translation>LNB tipi: LNB&apos;nin yerel osilatör frekansı. &quot;Kullanıcı&quot; ile alt frekansı kendiniz girersiniz.</translation>
    </message>
    <message>
        <source>Kullanıcı LNB&apos;sinin alt yerel osilatör frekansı, MHz; yalnız &quot;User&quot; tipinde yazılabilir.</source>
        <translation>Kullanıcı LNB&apos;sinin alt yerel osilatör frekansı, MHz; yalnız &quot;Kullanıcı&quot; tipinde yazılabilir.</translation>
    </message>
    <message>
        <source>Bu uydu için seçilen DiSEqC girişi: kapalı, 4 girişten biri ya da Mini A/B.</source>
        <translation>Bu uydu için seçilen DiSEqC girişi: kapalı, 4 girişten biri ya da Mini A/B.</translation>
    </message>
    <message>
        <source>İşaretliyken bu uyduda 12 V anahtar çıkışı açılır.</source>
        <translation>İşaretliyken bu uyduda 12 V anahtar çıkışı açılır.</translation>
    </message>
    <message>
        <source>İşaretliyken alıcı LNB&apos;ye besleme verir.</source>
        <translation>İşaretliyken alıcı LNB&apos;ye besleme verir.</translation>
    </message>
    <message>
        <source>İşaretliyken yüksek bant için 22 kHz sinyali gönderilir.</source>
        <translation>İşaretliyken yüksek bant için 22 kHz sinyali gönderilir.</translation>
    </message>
    <message>
        <source>Çift tunerli alıcıda LNB ayarları gösterilecek tuner (1 ya da 2).</source>
        <translation>Çift tunerli alıcıda LNB ayarları gösterilecek tuner (1 ya da 2).</translation>
    </message>
    <message>
        <source>İkinci tunerin beslenişi: kendi kablosu (Separated) ya da birinci tunerden (Loop Through).</source>
        <translation>İkinci tunerin beslenişi: kendi kablosundan (Ayrı) ya da birinci tunerin çıkışından (Birinci Tunerden).</translation>
    </message>
    <message>
        <source>Seçili uydu ve transponderdeki TV servisleri. Delete tuşu seçili servisi siler.</source>
        <translation>Seçili uydu ve transponderdeki TV servisleri. Del tuşu seçili servisi siler.</translation>
    </message>
    <message>
        <source>Seçili uydu ve transponderdeki radyo servisleri. Delete tuşu seçili servisi siler.</source>
        <translation>Seçili uydu ve transponderdeki radyo servisleri. Del tuşu seçili servisi siler.</translation>
    </message>
    <message>
        <source>Servis listesi. Çift tıklama servisin adını ve yerini değiştirir; sürükleyerek taşıyın; sağ tık: kes, kopyala, yapıştır, sil, sırala.</source>
        <translation>Servis listesi. Çift tıklama servisin adını ve yerini değiştirir; sürükleyerek taşıyın; sağ tık: kes, kopyala, yapıştır, sil, sırala.</translation>
    </message>
    <message>
        <source>İşaretliyken servis şifreli (CAS) olarak gösterilir.</source>
        <translation>İşaretliyken servis şifreli (CAS) olarak gösterilir.</translation>
    </message>
    <message>
        <source>İşaretliyken servis kilitlidir: alıcı açmadan önce şifre sorar.</source>
        <translation>İşaretliyken servis kilitlidir: alıcı açmadan önce şifre sorar.</translation>
    </message>
    <message>
        <source>İşaretliyken alıcı kanal değiştirirken bu servisi atlar.</source>
        <translation>İşaretliyken alıcı kanal değiştirirken bu servisi atlar.</translation>
    </message>
    <message>
        <source>Servis kimliği (Service ID), 0-65535.</source>
        <translation>Servis kimliği (Servis ID), 0-65535.</translation>
    </message>
    <message>
        <source>Program haritası tablosunun PID&apos;i (PMT), 0-8191.</source>
        <translation>Program haritası tablosunun PID&apos;i (PMT), 0-8191.</translation>
    </message>
    <message>
        <source>Program saat referansının PID&apos;i (PCR), 0-8191.</source>
        <translation>Program saat referansının PID&apos;i (PCR), 0-8191.</translation>
    </message>
    <message>
        <source>Ses PID&apos;i (AID), 0-8191.</source>
        <translation>Ses PID&apos;i (AID), 0-8191.</translation>
    </message>
    <message>
        <source>Video PID&apos;i (VID), 0-8191; radyo servislerinde yoktur.</source>
        <translation>Video PID&apos;i (VID), 0-8191; radyo servislerinde yoktur.</translation>
    </message>
    <message>
        <source>Favori grup: servisleri aşağıda listelenecek grubu seçin.</source>
        <translation>Favori grup: servisleri aşağıda listelenecek grubu seçin.</translation>
    </message>
    <message>
        <source>Seçili favori gruptaki servisler. Delete tuşu servisi gruptan çıkarır; sağ tık: grup ekle, düzenle, sil. Grubu düzenlerken (Alt+E) servis listesinde çift tıklama servisi gruba ekler.</source>
        <translation>Seçili favori gruptaki servisler. Del tuşu servisi gruptan çıkarır; sağ tık: grup ekle, düzenle, sil. Grubu düzenlerken (Alt+E) servis listesinde çift tıklama servisi gruba ekler.</translation>
    </message>
    <message>
        <source>Yalnız adında bu yazı geçen servisler listelenir; Esc ya da × filtreyi kaldırır.</source>
        <translation>Yalnız adında bu yazı geçen servisler listelenir; Esc ya da × filtreyi kaldırır.</translation>
    </message>
    <message>
        <source>Değerleri denetler, kabul eder ve pencereyi kapatır.</source>
        <translation>Değerleri denetler, kabul eder ve pencereyi kapatır.</translation>
    </message>
    <message>
        <source>Hiçbir şeyi değiştirmeden pencereyi kapatır.</source>
        <translation>Hiçbir şeyi değiştirmeden pencereyi kapatır.</translation>
    </message>
    <message>
        <source>Aktarımlar bu porttan yapılır.</source>
        <translation>Aktarımlar bu porttan yapılır.</translation>
    </message>
    <message>
        <source>Bu portun cihaz dosyası; listede olmayan bir yol da yazılabilir.</source>
        <translation>Bu portun cihaz dosyası; listede olmayan bir yol da yazılabilir.</translation>
    </message>
    <message>
        <source>Hat hızı. Otomatik algılama önce 57.600, sonra 115.200 bit/s dener.</source>
        <translation>Hat hızı. Otomatik algılama önce 57.600, sonra 115.200 bit/s dener.</translation>
    </message>
    <message>
        <source>Grubun adı, en çok 11 karakter.</source>
        <translation>Grubun adı, en çok 11 karakter.</translation>
    </message>
    <message>
        <source>Grup TV servislerini toplar. Grupta servis varken tip değiştirilemez.</source>
        <translation>Grup TV servislerini toplar. Grupta servis varken tip değiştirilemez.</translation>
    </message>
    <message>
        <source>Grup radyo servislerini toplar. Grupta servis varken tip değiştirilemez.</source>
        <translation>Grup radyo servislerini toplar. Grupta servis varken tip değiştirilemez.</translation>
    </message>
    <message>
        <source>Bu tipteki tüm servisler. Çift tıklama servisi gruba ekler (en çok 50).</source>
        <translation>Bu tipteki tüm servisler. Çift tıklama servisi gruba ekler (en çok 50).</translation>
    </message>
    <message>
        <source>Gruptaki servisler. Çift tıklama servisi gruptan çıkarır.</source>
        <translation>Gruptaki servisler. Çift tıklama servisi gruptan çıkarır.</translation>
    </message>
    <message>
        <source>Servisin yeni adı, en çok %1 karakter. Enter kaydeder, Esc vazgeçer.</source>
        <translation>Servisin yeni adı, en çok %1 karakter. Enter kaydeder, Esc vazgeçer.</translation>
    </message>
    <message>
        <source>Yeniden adlandırmak için tek bir servis seçin.</source>
        <translation>Yeniden adlandırmak için tek bir servis seçin.</translation>
    </message>
    <message>
        <source>Servisin yeni adı, en çok %1 karakter.</source>
        <translation>Servisin yeni adı, en çok %1 karakter.</translation>
    </message>
    <message>
        <source>Servisin listedeki yeni yeri, 0-%1; oklar bir yer ileri ya da geri alır.</source>
        <translation>Servisin listedeki yeni yeri, 0-%1; oklar bir yer ileri ya da geri alır.</translation>
    </message>
    <message>
        <source>Yeni uydunun adı, en çok %1 karakter.</source>
        <translation>Yeni uydunun adı, en çok %1 karakter.</translation>
    </message>
    <message>
        <source>Transponder frekansı, MHz (%1-%2).</source>
        <translation>Transponder frekansı, MHz (%1-%2).</translation>
    </message>
    <message>
        <source>Sembol oranı, KS/s (%1-%2).</source>
        <translation>Sembol hızı, kS/s (%1-%2).</translation>
    </message>
    <message>
        <source>Polarizasyon: dikey ya da yatay.</source>
        <translation>Polarizasyon: dikey ya da yatay.</translation>
    </message>
    <message>
        <source>Değerleri düzenlemeye açar.</source>
        <translation>Değerleri düzenlemeye açar.</translation>
    </message>
    <message>
        <source>Yazmanın ardından liste alıcıdan geri okunur ve yazılanla karşılaştırılır.</source>
        <translation>Yazmanın ardından liste alıcıdan geri okunur ve yazılanla karşılaştırılır.</translation>
    </message>
    <message>
        <source>Seçili servisleri listenizde seçili servisin yerine (yoksa sona) kopyalar; listenizde olanları atlar.</source>
        <translation>Seçili servisleri listenizde seçili servisin yerine (yoksa sona) kopyalar; listenizde olanları atlar.</translation>
    </message>
    <message>
        <source>Seçili servisleri listenizde olsalar da kopyalar.</source>
        <translation>Seçili servisleri listenizde olsalar da kopyalar.</translation>
    </message>
    <message>
        <source>Seçili servislerden listenizde başka değerlerle olanlara bu listenin PID&apos;lerini ve şifreli işaretini verir.</source>
        <translation>Seçili servislerden listenizde başka değerlerle olanlara bu listenin PID&apos;lerini ve şifreli işaretini verir.</translation>
    </message>
    <message>
        <source>Grubun listenizde olmayan servisleri önce listenize kopyalanır.</source>
        <translation>Grubun listenizde olmayan servisleri önce listenize kopyalanır.</translation>
    </message>
    <message>
        <source>Yazmadan önce alıcıdaki liste okunup yedeklere konur; yazmanın sileceği servisler önce gösterilir.</source>
        <translation>Yazmadan önce alıcıdaki liste okunup yedeklere konur; yazmanın sileceği servisler önce gösterilir.</translation>
    </message>
</context>
</TS>
