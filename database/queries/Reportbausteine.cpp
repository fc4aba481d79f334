/*
 * Lays out the printouts' bands and objects in millimetres and gives each a fixed name. Memo sets
 * the common look of a text object and returns it, and the other builders adjust what they get
 * back. Bands are chained by name through child, so Briefkopf and Dokumentkopf together form the
 * run RT, RT_UnterLogo, RT_Adressat, Kopf, PH_Child. Many memos start empty, and MemoText and
 * MemoZeilen put content into them later by looking up the same names. Renaming an object here
 * therefore also means changing the callers that look it up.
 */
#include "database/queries/Reportbausteine.h"

using namespace Qt::StringLiterals;

namespace korv::reportbau {

TextObject* Memo(Band* b, const QString& Name, double Links, double Oben, double Breite, const QString& Text,
                 int Stellen, Qt::Alignment Ausrichtung)
{
    auto* m = b->add<TextObject>(Name);
    m->left = Links;
    m->top = Oben;
    m->width = Breite;
    m->height = kZeile;
    m->text = Text;
    m->decimals = Stellen;
    // The vertical flag is added here, so callers pass just the horizontal one.
    m->alignment = Ausrichtung | Qt::AlignTop;
    m->font.setPointSizeF(8);
    return m;
}

TextObject* Betrag(Band* b, const QString& Name, double Links, double Oben, double Breite, const QString& Text)
{
    // The 2 is the number of decimals; other memos keep the default of -1.
    return Memo(b, Name, Links, Oben, Breite, Text, 2, Qt::AlignRight);
}

QString Feld(const QString& Quelle, const QString& Name)
{
    return u"["_s + Quelle + u".\""_s + Name + u"\"]"_s;
}

// Object names are built from the band name and the column title, so two columns of one band need
// different titles to stay apart by name. The titles sit at 5 mm and are 4.5 mm high, which ends
// at 9.5 and fits the band's 10 mm. TSpalte holds plain char pointers, read as UTF-8, so umlauts
// in a title need that encoding.
Band* Kopfband(report::Report& r, const QString& Bandname, const QString& Ueberschrift,
               std::initializer_list<TSpalte> Spalten)
{
    Band* h = r.addBand(Bandname, BandKind::Header, 10);
    Memo(h, Bandname + u"_Ueberschrift"_s, 0, 0, 60, Ueberschrift)->font.setBold(true);
    for (const TSpalte& s : Spalten) {
        auto* m = Memo(h, Bandname + u"_"_s + QString::fromUtf8(s.Titel), s.Links, 5, s.Breite,
                       QString::fromUtf8(s.Titel), -1, s.Rechts ? Qt::AlignRight : Qt::AlignLeft);
        m->font.setBold(true);
        m->frame.bottom = true;
    }
    return h;
}

// The three parts of the letter head share the 190 mm of kBreite: text from 0 to 60, logo from 65
// to 115, text from 120 to 190. Each band names its successor before that band is added, as the
// link is just a name.
void Briefkopf(report::Report& r, const QString& AdressMemo, bool MitKontakt)
{
    Band* rt = r.addBand(u"RT"_s, BandKind::ReportTitle, 30);
    rt->child = u"RT_UnterLogo"_s;
    auto* links = rt->add<RichTextObject>(u"RE_RT_links"_s);
    links->width = 60;
    links->height = 28;
    auto* logo = rt->add<report::PictureObject>(u"Picture_RT"_s);
    logo->left = 65;
    logo->width = 50;
    logo->height = 28;
    auto* rechts = rt->add<RichTextObject>(u"RE_RT_rechts"_s);
    rechts->left = 120;
    rechts->width = 70;
    rechts->height = 28;
    Band* unter = r.addBand(u"RT_UnterLogo"_s, BandKind::Child, 6);
    unter->child = u"RT_Adressat"_s;
    auto* u = unter->add<RichTextObject>(u"RE_RT_UnterLogo"_s);
    u->width = kBreite;
    u->height = 6;
    u->canGrow = true;
    Band* adr = r.addBand(u"RT_Adressat"_s, BandKind::Child, 36);
    // Dokumentkopf adds the band of this name, so a design using this letter head needs that call,
    // or its own band "Kopf", for the chain to go on.
    adr->child = u"Kopf"_s;
    Memo(adr, u"Memo_Lizenznehmer_NameAnschrift"_s, 0, 0, 100)->font.setPointSizeF(6);
    Memo(adr, u"Memo_Druckzeitpunkt"_s, 120, 0, 70, {}, -1, Qt::AlignRight)->font.setPointSizeF(6);
    auto* a = Memo(adr, AdressMemo, 0, 6, 90);
    a->canGrow = true;
    a->font.setPointSizeF(10);
    // Address data is printed literally: with expressions off, a square bracket in a customer's
    // name is not taken for a field. M_Seite in Dokumentkopf leaves them on because it needs
    // [Page#].
    a->expressions = false;
    if (MitKontakt) {
        auto* k = Memo(adr, u"M_Kunde_KontaktDaten"_s, 110, 6, 80);
        k->canGrow = true;
        k->expressions = false;
    }
}

// Titel and Nr are the names of the two memos, not their texts; both memos start empty and are
// filled by name.
Band* Dokumentkopf(report::Report& r, const QString& Titel, const QString& Nr)
{
    Band* kopf = r.addBand(u"Kopf"_s, BandKind::Child, 30);
    kopf->child = u"PH_Child"_s;
    auto* t = Memo(kopf, Titel, 0, 0, 120);
    t->height = 9;
    t->font.setPointSizeF(18);
    t->font.setBold(true);
    t->expressions = false;
    Memo(kopf, Nr, 120, 0, 70, {}, -1, Qt::AlignRight)->expressions = false;
    Band* ph = r.addBand(u"PH"_s, BandKind::PageHeader, 8);
    // The first page already carries title and number in the band "Kopf".
    ph->printOnFirstPage = false;
    Memo(ph, u"M_Titel_Folgeseite"_s, 0, 0, 100)->expressions = false;
    Memo(ph, u"M_Seite"_s, 120, 0, 70, u"Seite [Page#]"_s, -1, Qt::AlignRight);
    Band* phc = r.addBand(u"PH_Child"_s, BandKind::Child, 4);
    auto* rp = phc->add<RichTextObject>(u"RE_PH_Child"_s);
    rp->width = kBreite;
    rp->height = 4;
    rp->canGrow = true;
    return kopf;
}

void MemoText(report::Report& r, const QString& Name, const QString& Text)
{
    if (auto* m = r.findAs<TextObject>(Name))
        m->text = Text;
}

void MemoZeilen(report::Report& r, const QString& Name, const QStringList& Zeilen)
{
    if (auto* m = r.findAs<TextObject>(Name))
        m->setLines(Zeilen);
}

Band* Listentitel(report::Report& r, const QString& Titel, double Hoehe)
{
    Band* rt = r.addBand(u"RT"_s, BandKind::ReportTitle, Hoehe);
    auto* t = Memo(rt, u"M_Titel"_s, 0, 0, 100, Titel);
    t->height = 9;
    t->font.setPointSizeF(16);
    t->font.setBold(true);
    // The lines stand at 0, 4.5 and 9 mm, named Memo_Lizenznehmer1 to 3, and the print time
    // follows at 13.5. It ends at 18 mm, so Hoehe should be at least that.
    for (int i = 1; i <= 3; ++i)
        Memo(rt, u"Memo_Lizenznehmer"_s + QString::number(i), 110, 4.5 * (i - 1), 80, {}, -1, Qt::AlignRight)
            ->expressions = false;
    Memo(rt, u"Memo_Druckzeitpunkt"_s, 110, 13.5, 80, {}, -1, Qt::AlignRight)->expressions = false;
    return rt;
}

void Seitenfuss(report::Report& r)
{
    Band* pf = r.addBand(u"PF"_s, BandKind::PageFooter, 10);
    auto* t = pf->add<RichTextObject>(u"RE_PF"_s);
    t->width = kBreite;
    t->height = 10;
}

// Band and text start at 2 mm, and canGrow lets the text take the height its content needs. Kind
// names the band that follows; the default leaves the name empty.
Band* RichTextKind(report::Report& r, const QString& Bandname, const QString& Objekt, const QString& Kind)
{
    Band* b = r.addBand(Bandname, BandKind::Child, 2);
    b->child = Kind;
    auto* t = b->add<RichTextObject>(Objekt);
    t->width = kBreite;
    t->height = 2;
    t->canGrow = true;
    return b;
}

} // namespace korv::reportbau
