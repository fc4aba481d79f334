/*
 * Reads lists of shops out of saved web pages of differing layout, driven by tables instead of one
 * parser per page. A schema names one of five ways of cutting a page into shop texts and a list of
 * steps that pick the fields out of such a text. HaendlerseiteDekodieren turns the bytes into text
 * and HaendlerseiteLesen splits it into lines and hands them to the reader of the schema's Lesart.
 * Four of the readers run the steps through LadenAuslesen, while the line automaton fills the
 * fields itself. All of them share a TSammler, which gathers the shops and asks whether to stop.
 */
#include "database/business/Haendlerseiten.h"

#include "core/TextReparatur.h"
#include "core/TextRoutinen.h"
#include "core/TextVergleich.h"
#include "core/Zahlen.h"
#include "platform/report/CodePage.h"

#include <QRegularExpression>
#include <QStringDecoder>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

using S = TSchrittArt;
using F = TFeld;

// Short forms that keep the step lists below readable: Zw takes the value between two marks and
// leaves the text alone, ZwSchneiden also shortens the text afterwards, and Mit builds a step of
// any kind.
TSchritt Zw(F Feld, const QString& A, const QString& B) { return {S::Zwischen, Feld, A, B}; }
TSchritt ZwSchneiden(F Feld, const QString& A, const QString& B) { return {S::ZwischenSchneiden, Feld, A, B}; }
TSchritt Mit(S Art, F Feld, const QString& A = {}, const QString& B = {}) { return {Art, Feld, A, B}; }

// The order of the steps within a schema matters: they work on one shared text, and a cutting step
// changes what the later ones can find. Marks that occur several times in a shop, such as "<br>",
// rely on that.
QList<THaendlerseitenSchema> SchemataAnlegen()
{
    QList<THaendlerseitenSchema> l;
    {
        // A headline line opens a shop, the next text line is its name, "<div>" lines give
        // street, town line and phone, a line ends it.
        THaendlerseitenSchema s;
        s.Kennung = u"ueberschriftzeilen"_s;
        s.Bezeichnung = u"Händlerliste mit Überschriftzeilen"_s;
        s.Lesart = TLesart::Zeilenautomat;
        s.Start = u"<h2 class=\"retailer-list-item-headline\">"_s;
        s.Ende = u"Mehr Details"_s;
        s.Marke = u"<div>"_s;
        // This schema's step list is not run as steps. ZeilenautomatLesen takes only the two marks
        // of the first entry, for the web address, so that entry has to stay the first.
        s.Schritte = {Zw(F::Web, u"target=\"_blank\">"_s, u"</a>"_s)};
        s.NameNoetig = true;
        s.MailEntschleiern = false;
        s.ZusammenStart = u"<table id=\"resulttable\">"_s;
        s.ZusammenEnde = u"<footer id=\"contentboxfooter\">"_s;
        s.ZusammenStartSchreiben = true;
        s.ZusammenEndeKopieren = true;
        l << s;
    }
    {
        // A map script: one marker per shop, its info window behind it.
        THaendlerseitenSchema s;
        s.Kennung = u"infofenster"_s;
        s.Bezeichnung = u"Händlerkarte mit Infofenstern"_s;
        s.Lesart = TLesart::Zeilenbloecke;
        s.Marke = u"position: new "_s;
        s.ErsterBlock = TErsterBlock::VorErsterMarke;
        // An apostrophe written as "&#39;" goes in two steps: removing "#39" leaves "&;", which
        // the next step removes. The two cuts after the street drop everything up to the first
        // line break behind it, so that marks as general as ">" and "<br />" meet the town and the
        // country and not earlier markup.
        s.Schritte = {Zw(F::Name, u"title:"_s, u"});"_s),
                      Mit(S::Entfernen, F::Name, u"\""_s),
                      Mit(S::Entfernen, F::Name, u"#39"_s),
                      Mit(S::Entfernen, F::Name, u"&;"_s),
                      Zw(F::Adresse1, u"5px 0;margin:0;\">"_s, u"<br"_s),
                      Mit(S::SchneidenNachZeichen, F::Zwischen, u"5px 0;margin:0;\">"_s),
                      Mit(S::SchneidenNachMarke, F::Zwischen, u"<br /"_s),
                      Zw(F::PLZ, u">"_s, u"<br"_s),
                      Mit(S::PLZOrtTeilen, F::PLZ),
                      Zw(F::Land, u"<br />"_s, u"</"_s),
                      Zw(F::Festnetz, u"Telefon</i>: "_s, u"<br"_s),
                      Zw(F::EMail, u"\"mailto:"_s, u"</"_s),
                      Mit(S::BisZeichenWeg, F::EMail, u">"_s),
                      Zw(F::Web, u"Web</i>: "_s, u"<br"_s)};
        s.NameNoetig = true;
        l << s;
    }
    {
        // A search page whose script line carries every shop as a data record; only the
        // domestic ones are taken.
        THaendlerseitenSchema s;
        s.Kennung = u"datenliste"_s;
        s.Bezeichnung = u"Händlersuche mit Datenliste"_s;
        s.Lesart = TLesart::Ganztext;
        s.Start = u"window.storeLocatorConfig"_s;
        // The start text must open the line, and that single line is the whole text; no end mark
        // is needed.
        s.NurStartzeile = true;
        s.Marke = u"{\"id\":"_s;
        // The country is tested second, so a foreign shop is dropped before its other fields are
        // read. The page writes a slash as "\/": in the web address it becomes "/", in the phone
        // number "-".
        s.Schritte = {Zw(F::Land, u"\"country\":\""_s, u"\""_s),
                      Mit(S::NurLand, F::Land, u"Germany"_s),
                      Zw(F::Name, u"\"name\":\""_s, u"\""_s),
                      Zw(F::Adresse1, u"\"street\":\""_s, u"\""_s),
                      Zw(F::Adresse2, u"\"street_2\":\""_s, u"\""_s),
                      Zw(F::PLZ, u"\"zip\":\""_s, u"\""_s),
                      Zw(F::Ort, u"\"city\":\""_s, u"\""_s),
                      Zw(F::Web, u"\"url\":\""_s, u"\""_s),
                      Mit(S::Ersetzen, F::Web, u"\\/"_s, u"/"_s),
                      Zw(F::Festnetz, u"\"phone\":\""_s, u"\""_s),
                      Mit(S::Ersetzen, F::Festnetz, u"\\/"_s, u"-"_s),
                      Zw(F::EMail, u"\"email\":\""_s, u"\""_s)};
        s.Land = u"Deutschland"_s;
        s.Fortschritt = 1800;
        l << s;
    }
    {
        // A search page listing each shop as an address card with marked-up parts.
        THaendlerseitenSchema s;
        s.Kennung = u"visitenkarten"_s;
        s.Bezeichnung = u"Händlersuche mit Visitenkarten"_s;
        s.Lesart = TLesart::Ganztext;
        s.Start = u"\"map_search_request\""_s;
        s.Ende = u"SEARCH_end-->"_s;
        s.Marke = u"\"dealer_content vcard\""_s;
        s.Schritte = {Zw(F::Name, u"\"company_name org\">"_s, u"<"_s),
                      Zw(F::Adresse1, u"\"street-address\">"_s, u"</"_s),
                      Zw(F::PLZ, u"\"postal-code\">"_s, u"</"_s),
                      Zw(F::Ort, u"\"locality\">"_s, u"</"_s),
                      Zw(F::Web, u"\"company_website url\" href=\""_s, u"\""_s),
                      Zw(F::Festnetz, u"\"tel\">"_s, u"</div>"_s),
                      Mit(S::Ziffern, F::Festnetz),
                      Zw(F::EMail, u"\"company_email email\">"_s, u"</"_s)};
        s.Land = u"Deutschland"_s;
        s.Fortschritt = 1800;
        l << s;
    }
    {
        // A search result with one line per shop behind a sub-heading; the phone on a line of
        // its own.
        THaendlerseitenSchema s;
        s.Kennung = u"zwischenueberschriften"_s;
        s.Bezeichnung = u"Händlersuche mit Zwischenüberschriften"_s;
        s.Lesart = TLesart::Ueberschriften;
        s.Start = u"dler in Ihrer Nähe gefunden"_s;
        s.Marke = u"<h4 class=\"subheadline\">"_s;
        // The cut before the end mark leaves the text starting at the street's closing "</div>",
        // which is the beginning of the next start mark. From "km</div> <div>Weg 1</div>
        // <div>12345 Ort</div></div>" remains "</div> <div>12345 Ort</div></div>", and the next
        // step reads "12345 Ort" from it. Cutting behind the tag would make that step miss.
        s.Schritte = {Zw(F::Name, u"<h4 class=\"subheadline\">"_s, u"</h4>"_s),
                      Mit(S::Zwischen, F::Adresse1, u"km</div> <div>"_s, u"</div>"_s),
                      Mit(S::SchneidenVorEnde, F::Zwischen, u"km</div> <div>"_s, u"</div>"_s),
                      Zw(F::Zwischen, u"</div> <div>"_s, u"</div></div>"_s),
                      Mit(S::PLZOrtAbBlank, F::Zwischen),
                      Zw(F::EMail, u"<a href=\"mailto:"_s, u"\">"_s),
                      Zw(F::Web, u"<a href=\"http://"_s, u"\">"_s)};
        s.Land = u"Deutschland"_s;
        s.Fortschritt = 300;
        // A merged file begins with the start line, so its shops start on the second line.
        s.ZusammenStart = u"dler in Ihrer N"_s;
        s.ZusammenEnde = u"<div class=\"footer-top\">"_s;
        s.ZusammenStartSchreiben = true;
        l << s;
    }
    {
        // A map plug-in's script line with one record per marker.
        THaendlerseitenSchema s;
        s.Kennung = u"markerliste"_s;
        s.Bezeichnung = u"Händlerkarte mit Markerliste"_s;
        s.Lesart = TLesart::Kartenmarker;
        s.Start = u"_localize_marker_data"_s;
        s.Marke = u"\"marker_id\":"_s;
        s.Ende = u"}"_s;
        // The address arrives as one value, "Weg 1, 12345 Ort"; KommaPLZOrt spreads it over
        // street, postcode and town.
        s.Schritte = {Zw(F::Name, u"\"title\":\""_s, u"\",\""_s),
                      Zw(F::Adresse1, u"\"address\":\""_s, u"\",\""_s),
                      Mit(S::KommaPLZOrt, F::Adresse1),
                      Zw(F::EMail, u"\"E-Mail:"_s, u"<br>"_s),
                      Zw(F::Festnetz, u"Telefon:"_s, u"\",\""_s),
                      Zw(F::Web, u"\"linkd\":\""_s, u"\",\""_s),
                      Mit(S::Entfernen, F::Web, u"\\/\\/"_s)};
        s.NameNoetig = true;
        s.MailEntschleiern = false;
        s.InhaberEintragen = true;
        s.Land = u"Deutschland"_s;
        l << s;
    }
    {
        // A map whose shops stand as script data behind a character-data start line.
        THaendlerseitenSchema s;
        s.Kennung = u"skriptdaten"_s;
        s.Bezeichnung = u"Händlerkarte mit Skriptdaten"_s;
        s.Lesart = TLesart::Zeilenbloecke;
        s.Start = u"/* <![CDATA[ */"_s;
        s.Marke = u"\"title\":\""_s;
        // Reading begins behind the start line. The lines between it and the first marker form a
        // block of their own, which NameNoetig drops unless a name is found in it.
        s.ErsterBlock = TErsterBlock::NachStartzeile;
        s.FolgezeileAnhaengen = true;
        s.AbMarkeInZeile = true;
        s.Schritte = {Zw(F::Name, u"\"title\":\""_s, u"\""_s),
                      Mit(S::Entfernen, F::Name, u"\""_s),
                      Zw(F::Adresse1, u"\"address\":\""_s, u"\""_s),
                      Mit(S::KommaPLZOrt, F::Adresse1),
                      Zw(F::Festnetz, u"Telefon:"_s, u"\""_s),
                      Zw(F::EMail, u">E-Mail:"_s, u"<"_s),
                      Zw(F::Web, u"\"Internet: "_s, u"<"_s)};
        s.NameNoetig = true;
        s.Land = u"Deutschland"_s;
        l << s;
    }
    {
        // A list of fold-out entries without phone numbers.
        THaendlerseitenSchema s;
        s.Kennung = u"aufklapper"_s;
        s.Bezeichnung = u"Händlerliste mit Aufklappern (ohne Telefon)"_s;
        s.Lesart = TLesart::Ganztext;
        s.Start = u"id=\"store-search-results\""_s;
        s.Ende = u"<div class=\"mapholder\""_s;
        s.Marke = u"class=\"toggler\">"_s;
        // The text is shortened after the name and again after the street, so that each search for
        // "<br>" meets the next line of the address. Umlauts are repaired only after the cuts,
        // because a cut looks for the value as it stands in the page.
        s.Schritte = {ZwSchneiden(F::Name, u"\"toggler\">"_s, u"<"_s),
                      Mit(S::SchneidenHinterWert, F::Name),
                      Mit(S::Umlaute, F::Name),
                      ZwSchneiden(F::Adresse1, u"<br>"_s, u"<br>"_s),
                      Mit(S::Umlaute, F::Adresse1),
                      Zw(F::PLZ, u"<br>"_s, u"<br>"_s),
                      Mit(S::PLZOrtTeilen, F::PLZ),
                      Mit(S::Umlaute, F::Ort),
                      Zw(F::Web, u"target=\"_blank\">"_s, u"<"_s),
                      Zw(F::EMail, u"href=\"mailto:"_s, u">"_s),
                      Mit(S::Entfernen, F::EMail, u"\""_s)};
        s.Land = u"Deutschland"_s;
        s.Fortschritt = 1800;
        l << s;
    }
    {
        // A search result listing each shop with its distance and its country.
        THaendlerseitenSchema s;
        s.Kennung = u"entfernungen"_s;
        s.Bezeichnung = u"Händlersuche mit Entfernungen"_s;
        s.Lesart = TLesart::Ganztext;
        s.Start = u"id=\"ergebnisliste\">"_s;
        s.Ende = u"-direction-details\""_s;
        s.Marke = u"class=\"distanz\">"_s;
        // Markers behind the last name on the page have no shop to offer; GanztextLesen stops at
        // the first of them.
        s.MarkeMitInhalt = u"<span class=\"name\">"_s;
        s.Schritte = {Zw(F::Name, u"class=\"name\">"_s, u"</"_s),
                      Zw(F::Adresse1, u"-street\">"_s, u"</"_s),
                      Zw(F::Zwischen, u"-country\">"_s, u"</"_s),
                      Mit(S::KommaLandPLZOrt, F::Zwischen),
                      Zw(F::Festnetz, u"\"tel\">Tel: "_s, u"</"_s),
                      Zw(F::EMail, u"href=\"mailto:"_s, u"\""_s),
                      Mit(S::Entfernen, F::EMail, u"\""_s),
                      Mit(S::Entfernen, F::EMail, u"http://"_s)};
        s.LandVergleichen = true;
        s.Fortschritt = 1800;
        s.ZusammenStart = u"-search-btn\""_s;
        s.ZusammenEnde = u"-direction-details\""_s;
        l << s;
    }
    {
        // Paragraphs of a row class: name, an address block of owner, street and town.
        THaendlerseitenSchema s;
        s.Kennung = u"absaetze"_s;
        s.Bezeichnung = u"Händlerliste mit Absatzzeilen"_s;
        s.Lesart = TLesart::Zeilenbloecke;
        // Start and marker are the same text. The first such line only opens the first block and
        // is not part of it; each later one closes a block and opens the next.
        s.Start = u"<p class=\"row2\">"_s;
        s.Marke = u"<p class=\"row2\">"_s;
        s.ErsterBlock = TErsterBlock::NachStartzeile;
        s.FolgezeileAnhaengen = true;
        s.AbMarkeInZeile = true;
        // The name is cut off first, then everything from the next "<br>" to the end of the
        // paragraph is taken as one block. AdressblockVonHinten takes it apart from its end,
        // because the owner's line at the front may be absent.
        s.Schritte = {ZwSchneiden(F::Name, u"<strong>"_s, u"</"_s),
                      Zw(F::Zwischen, u"<br>"_s, u"</p"_s),
                      Mit(S::AdressblockVonHinten, F::Zwischen),
                      Zw(F::Festnetz, u"class=\"map-tel\">"_s, u"<"_s),
                      Zw(F::EMail, u"href=\"mailto:"_s, u"\""_s),
                      Zw(F::Web, u"target=\"_blank\" href=\""_s, u"\""_s)};
        s.NameNoetig = true;
        s.InhaberEintragen = true;
        s.Land = u"Deutschland"_s;
        l << s;
    }
    {
        // Location cards with a numbered heading; the page gives no postcode.
        THaendlerseitenSchema s;
        s.Kennung = u"kartenbloecke"_s;
        s.Bezeichnung = u"Händlerliste mit Kartenblöcken (ohne PLZ)"_s;
        s.Lesart = TLesart::Zeilenbloecke;
        s.Marke = u"<div class=\"location-card\">"_s;
        s.ErsterBlock = TErsterBlock::VorErsterMarke;
        // The heading carries a number, so "3. Name" is reduced to "Name" by dropping everything
        // up to the first point.
        s.Schritte = {Zw(F::Name, u"ass=\"location-card__heading\">"_s, u"</"_s),
                      Mit(S::BisZeichenWeg, F::Name, u"."_s),
                      Zw(F::Adresse1, u"\"location-card__address\">"_s, u"</"_s),
                      Mit(S::KommaOrt, F::Adresse1),
                      Zw(F::Festnetz, u"\"location-card__item\">Ph: "_s, u"</"_s),
                      Zw(F::EMail, u"\"location-card__item\">Mail: "_s, u"</"_s),
                      Zw(F::Web, u"target=\"_blank\">"_s, u"</"_s)};
        s.NameNoetig = true;
        l << s;
    }
    {
        // Two table cells per row, the shop's lines separated by line breaks.
        THaendlerseitenSchema s;
        s.Kennung = u"zweispaltig"_s;
        s.Bezeichnung = u"Händlerliste zweispaltig"_s;
        s.Lesart = TLesart::Zeilenbloecke;
        s.Marke = u"<div class=\"width_50per display_tablecell verticalalign_top\">"_s;
        s.ErsterBlock = TErsterBlock::AbErsterMarke;
        // The text must be cut behind the town line before PLZOrtTeilen runs: the cut searches for
        // the field's value, and after the split that field holds the postcode alone. The first
        // link of a cell may be the mail address, in which case the web field is emptied again.
        s.Schritte = {ZwSchneiden(F::Name, u"<strong>"_s, u"</"_s),
                      ZwSchneiden(F::Adresse1, u"<br>"_s, u"<"_s),
                      Zw(F::PLZ, u"br>"_s, u"<"_s),
                      Mit(S::SchneidenHinterWert, F::PLZ, u"<br>"_s),
                      Mit(S::PLZOrtTeilen, F::PLZ),
                      Zw(F::Festnetz, u"br>"_s, u"<"_s),
                      Zw(F::Web, u"<a href=\""_s, u"\""_s),
                      Mit(S::LeerWennEnthaelt, F::Web, u"mailto:"_s),
                      Zw(F::EMail, u"<a href=\"mailto:"_s, u"\""_s)};
        s.NameNoetig = true;
        s.Land = u"Deutschland"_s;
        s.Fortschritt = 100;
        l << s;
    }
    {
        // Teaser boxes of a dealer group, behind the map's marker script.
        THaendlerseitenSchema s;
        s.Kennung = u"teaser"_s;
        s.Bezeichnung = u"Händlerliste mit Teaserkästen"_s;
        s.Lesart = TLesart::Zeilenbloecke;
        // Passes over everything before the first line with this text, so marker texts further up
        // the page cannot open a block.
        s.Vorlauf = u">ShopMarker.push"_s;
        s.Marke = u"quarter haendlerTeaser haendlerTeaser2"_s;
        s.ErsterBlock = TErsterBlock::AbErsterMarke;
        s.FolgezeileAnhaengen = true;
        // The web link is read first, while the text is still whole. Street and town line stand
        // behind the same mark, so the street has to be cut away before the town line can be
        // found.
        s.Schritte = {Zw(F::Web, u"<a href=\""_s, u"\""_s),
                      ZwSchneiden(F::Name, u"\"color3\">"_s, u"</"_s),
                      ZwSchneiden(F::Adresse1, u"<div class=\"color3\">"_s, u"</"_s),
                      ZwSchneiden(F::PLZ, u"<div class=\"color3\">"_s, u"</"_s),
                      Mit(S::PLZOrtTeilen, F::PLZ),
                      Zw(F::Festnetz, u">Tel: "_s, u"</"_s),
                      Zw(F::EMail, u"href=\"mailto:"_s, u"\""_s)};
        s.NameNoetig = true;
        s.InhaberEintragen = true;
        s.Land = u"Deutschland"_s;
        l << s;
    }
    return l;
}

// Several sources may share one schema. Each second value has to be spelt exactly like a Kennung
// set in SchemataAnlegen, or HaendlerseitenSchema finds nothing for it.
QList<THaendlerQuelle> QuellenAnlegen()
{
    const QString Suche = u"Händlerverbund mit Suchseite"_s;
    const QString Karte = u"Händlerverbund mit Kartenseite"_s;
    return {
        {u"Händlerliste mit Überschriftzeilen"_s, u"ueberschriftzeilen"_s, {}},
        {u"Händlerkarte mit Infofenstern"_s, u"infofenster"_s, {}},
        {u"Händlersuche mit Datenliste"_s, u"datenliste"_s, Suche},
        {u"Händlersuche mit Visitenkarten 1"_s, u"visitenkarten"_s, Suche},
        {u"Händlersuche mit Zwischenüberschriften 1"_s, u"zwischenueberschriften"_s, Suche},
        {u"Händlersuche mit Visitenkarten 2"_s, u"visitenkarten"_s, Suche},
        {u"Händlersuche mit Zwischenüberschriften 2"_s, u"zwischenueberschriften"_s, Suche},
        {u"Händlerkarte mit Markerliste 1"_s, u"markerliste"_s, Karte},
        {u"Händlerkarte mit Markerliste 2"_s, u"markerliste"_s, Karte},
        {u"Händlerkarte mit Markerliste 3"_s, u"markerliste"_s, Karte},
        {u"Händlerkarte mit Markerliste 4"_s, u"markerliste"_s, Karte},
        {u"Händlerkarte mit Skriptdaten"_s, u"skriptdaten"_s, Karte},
        {u"Händlerkarte mit Markerliste 5"_s, u"markerliste"_s, Karte},
        {u"Händlerkarte mit Markerliste 6"_s, u"markerliste"_s, Karte},
        {u"Händlerliste mit Aufklappern"_s, u"aufklapper"_s, {}},
        {u"Händlersuche mit Entfernungen"_s, u"entfernungen"_s, {}},
        {u"Händlerliste mit Absatzzeilen"_s, u"absaetze"_s, {}},
        {u"Händlerliste mit Kartenblöcken"_s, u"kartenbloecke"_s, {}},
        {u"Händlerliste zweispaltig"_s, u"zweispaltig"_s, {}},
        {u"Händlerliste mit Teaserkästen"_s, u"teaser"_s, {}},
    };
}

// Every string contains the empty one, so without the first test a schema that leaves a mark empty
// would match on each line. As it is, an unset end mark simply never ends anything.
bool Haelt(const QString& Zeile, const QString& Marke)
{
    return !Marke.isEmpty() && Zeile.contains(Marke, Qt::CaseInsensitive);
}

// One shop while its fields are read.
struct TArbeit {
    // What is left of the shop's page text; cutting steps shorten it from the front.
    QString Text;
    // Scratch value for parts that are no field themselves, such as a whole address block; it
    // never reaches the shop.
    QString Zwischen;
    TLaden L;
    bool Verwerfen = false;

    // Gives a reference, so that a step can change the field in place. Feld must not outlive the
    // TArbeit it came from.
    QString& Feld(TFeld f)
    {
        switch (f) {
        case F::Name: return L.Name;
        case F::Inhaber: return L.Inhaber;
        case F::Adresse1: return L.Adresse1;
        case F::Adresse2: return L.Adresse2;
        case F::PLZ: return L.PLZ;
        case F::Ort: return L.Ort;
        case F::Land: return L.Land;
        case F::Festnetz: return L.Festnetz;
        case F::EMail: return L.EMail;
        case F::Web: return L.Web;
        case F::Zwischen: break;
        }
        return Zwischen;
    }
};

// Searches for the English name inside the text, so "Netherlands" is found through "Netherland". A
// country not in the table is returned as it came.
QString LandUebersetzen(const QString& Land)
{
    static const std::pair<const char16_t*, const char16_t*> Tabelle[] = {
        {u"Germany", u"Deutschland"}, {u"Denmark", u"Dänemark"}, {u"Netherland", u"Niederlande"},
        {u"Belgium", u"Belgien"},     {u"Austria", u"Österreich"}};
    for (const auto& [Englisch, Deutsch] : Tabelle)
        if (Land.contains(QString::fromUtf16(Englisch), Qt::CaseInsensitive))
            return QString::fromUtf16(Deutsch);
    return Land;
}

// Runs one step. Some kinds write the field named in the step, some only shorten the text, and the
// splitting ones write fixed fields of the shop, whichever field they read from.
void SchrittAusfuehren(const TSchritt& s, TArbeit& a)
{
    QString& w = a.Feld(s.Feld);
    switch (s.Art) {
    case S::Zwischen:
        w = TextZwischenMarken(a.Text, s.A, s.B, false);
        break;
    case S::ZwischenSchneiden:
        w = TextZwischenMarken(a.Text, s.A, s.B, false);
        // When nothing was found the text stays whole, so a missing part does not take the
        // following ones with it.
        if (!w.isEmpty())
            a.Text = TextNachTrenner(w, a.Text);
        break;
    case S::SchneidenVorEnde:
        // The returned value is dropped on purpose: only the shortening counts, after which the
        // text begins with the end mark.
        TextZwischenMarken(a.Text, s.A, s.B, true);
        break;
    case S::SchneidenHinterWert:
        if (!w.isEmpty())
            a.Text = TextNachTrenner(w + s.A, a.Text);
        break;
    case S::SchneidenNachZeichen: {
        // Cuts just one character behind the start of the mark, so the rest of the mark stays in
        // the text; the mark itself can no longer be found at this place.
        const qsizetype p = a.Text.indexOf(s.A);
        if (p >= 0)
            a.Text = a.Text.mid(p + 1);
        break;
    }
    case S::SchneidenNachMarke: {
        // Unlike the step above, this removes the whole mark together with everything before it.
        const qsizetype p = a.Text.indexOf(s.A);
        if (p >= 0)
            a.Text = a.Text.mid(p + s.A.size());
        break;
    }
    case S::Entfernen:
        w.remove(s.A, Qt::CaseInsensitive);
        break;
    case S::Ersetzen:
        w.replace(s.A, s.B, Qt::CaseInsensitive);
        break;
    case S::BisZeichenWeg: {
        const qsizetype p = w.indexOf(s.A);
        if (p >= 0)
            w = w.mid(p + s.A.size()).trimmed();
        break;
    }
    case S::LeerWennEnthaelt:
        if (w.contains(s.A, Qt::CaseInsensitive))
            w.clear();
        break;
    case S::Umlaute:
        w = UmlauteKorrigieren(w);
        break;
    case S::Ziffern:
        w = ZiffernFiltern(w, false, true);
        break;
    case S::PLZOrtTeilen: {
        // The copy is needed because w is often the postcode field itself: the split writes that
        // field first and would then read the town from the shortened text. Without a blank both
        // parts end up empty.
        const QString t = w;
        TextAmTrennerTeilen(t, u" "_s, a.L.PLZ, a.L.Ort);
        break;
    }
    case S::PLZOrtAbBlank: {
        // Differs from PLZOrtTeilen when there is no blank: the whole text is then kept as the
        // postcode and only the town is emptied.
        const QString t = w.trimmed();
        const qsizetype p = t.indexOf(u' ');
        a.L.PLZ = p < 0 ? t : t.left(p).trimmed();
        a.L.Ort = p < 0 ? QString() : t.mid(p + 1).trimmed();
        break;
    }
    case S::PLZFuenfOrtAbSieben: {
        // Splits by position: of "12345 Ort" the first five characters are the postcode, the sixth
        // is skipped and the rest is the town. Copied first, since w may be one of the two fields
        // written.
        const QString t = w;
        a.L.PLZ = t.left(5);
        a.L.Ort = t.mid(6);
        break;
    }
    case S::KommaPLZOrt: {
        const qsizetype p = w.indexOf(u',');
        if (p >= 0) {
            // Taken before the street is assigned: w is usually the street field, and the
            // assignment would cut off the part behind the comma. Without a comma nothing is
            // changed.
            const QString Rest = w.mid(p + 1).trimmed();
            a.L.Adresse1 = w.left(p).trimmed();
            TextAmTrennerTeilen(Rest, u" "_s, a.L.PLZ, a.L.Ort);
        }
        break;
    }
    case S::KommaOrt: {
        const qsizetype p = w.indexOf(u',');
        if (p >= 0) {
            // Read first for the same reason as in KommaPLZOrt, as w may be the street field
            // overwritten on the next line.
            const QString Rest = w.mid(p + 1).trimmed();
            a.L.Adresse1 = w.left(p).trimmed();
            a.L.Ort = Rest;
        }
        break;
    }
    case S::KommaLandPLZOrt: {
        QString t = w;
        // "1234 Ort, Denmark" gives the country "Dänemark", then postcode "1234" and town "Ort".
        // Without a comma the country is left alone and the whole text is split.
        const qsizetype p = t.indexOf(u',');
        if (p >= 0) {
            a.L.Land = LandUebersetzen(t.mid(p + 1).trimmed());
            t = t.left(p);
        }
        TextAmTrennerTeilen(t.trimmed(), u" "_s, a.L.PLZ, a.L.Ort);
        break;
    }
    case S::AdressblockVonHinten: {
        // For "Inhaber<br>Weg 1<br>12345 Ort" the last part gives postcode and town, the one
        // before it the street, and what remains is the owner. With only two parts there is no
        // further "<br>", so the rest is the street and the owner stays empty.
        QString Rest = w;
        QString PlzOrt;
        LetztesTokenAbschneiden(Rest, u"<br>"_s, PlzOrt);
        TextAmTrennerTeilen(PlzOrt.trimmed(), u" "_s, a.L.PLZ, a.L.Ort);
        if (Rest.contains(u"<br>"_s)) {
            QString Strasse;
            LetztesTokenAbschneiden(Rest, u"<br>"_s, Strasse);
            a.L.Adresse1 = Strasse.trimmed();
            a.L.Inhaber = Rest.trimmed();
        } else {
            a.L.Adresse1 = Rest.trimmed();
            a.L.Inhaber.clear();
        }
        break;
    }
    case S::NurLand:
        // Only marks the shop for dropping; LadenAuslesen looks at the mark after each step and
        // stops there.
        if (!TextGleich(w, s.A))
            a.Verwerfen = true;
        break;
    }
}

// The fields of one shop text; false when the shop is left out.
bool LadenAuslesen(const THaendlerseitenSchema& Schema, const QString& Text, TLaden& Laden)
{
    TArbeit a;
    a.Text = Text;
    for (const TSchritt& s : Schema.Schritte) {
        SchrittAusfuehren(s, a);
        if (a.Verwerfen)
            return false;
    }
    // Done after all steps, so the steps see the address as it is written on the page.
    if (Schema.MailEntschleiern)
        a.L.EMail = EMailEntschleiern(a.L.EMail);
    if (Schema.NameNoetig && a.L.Name.isEmpty())
        return false;
    // A text in which no step found anything equals a fresh TLaden and is not taken as a shop.
    // Laden is written only on success.
    if (a.L == TLaden{})
        return false;
    Laden = a.L;
    return true;
}

// State of one reading, passed to the reader in charge. Schema and callback are held as
// references, so both must live as long as the collector.
struct TSammler {
    const THaendlerseitenSchema& Schema;
    const std::function<bool(int)>& Abbrechen;
    QList<TLaden> Laeden;
    bool Abgebrochen = false;
    int Nummer = 0;

    // False once the user cancelled.
    bool Weiter()
    {
        // The callback gets 1, 2, 3 and so on, counting attempts and not shops found, and returns
        // true to stop. Once it has done so it is not asked again; an empty callback never stops
        // the reading.
        if (!Abgebrochen && Abbrechen && Abbrechen(++Nummer))
            Abgebrochen = true;
        return !Abgebrochen;
    }
    // False means cancelled and nothing else: a text that yields no shop is skipped and still
    // gives true, so the readers go on.
    bool Text(const QString& t)
    {
        if (!Weiter())
            return false;
        TLaden l;
        if (LadenAuslesen(Schema, t, l))
            Laeden << l;
        return true;
    }
};

// Joins the lines from the start mark to the end mark into one text and cuts it at each marker; a
// piece runs from its marker up to the next one, the last to the end of the text.
void GanztextLesen(const QStringList& Zeilen, TSammler& z)
{
    const THaendlerseitenSchema& s = z.Schema;
    qsizetype i = 0;
    for (; i < Zeilen.size(); ++i) {
        if (s.NurStartzeile ? Zeilen[i].trimmed().startsWith(s.Start, Qt::CaseInsensitive) : Haelt(Zeilen[i], s.Start))
            break;
    }
    if (i >= Zeilen.size())
        return;
    QString Text;
    if (s.NurStartzeile) {
        Text = Zeilen[i];
    } else {
        for (; i < Zeilen.size(); ++i) {
            // Joined without a separator, so a value or mark broken over two lines becomes whole
            // again. The line with the end mark is included.
            Text += Zeilen[i];
            if (Haelt(Zeilen[i], s.Ende))
                break;
        }
    }
    // Without MarkeMitInhalt the limit is the text's length and never applies. If the mark is set
    // but absent, the result is -1, which lies before every marker, and no shop is read.
    const qsizetype LetzterInhalt =
        s.MarkeMitInhalt.isEmpty() ? Text.size() : Text.lastIndexOf(s.MarkeMitInhalt, -1, Qt::CaseInsensitive);
    qsizetype Pos = Text.indexOf(s.Marke);
    while (Pos >= 0) {
        // A marker with fewer than 10 characters left in the text, itself included, ends the
        // reading.
        if (Text.size() - Pos < 10 || LetzterInhalt < Pos)
            break;
        // The search is case-sensitive, unlike the one for start and end, and begins behind the
        // current marker so that it cannot find the same one again.
        const qsizetype Naechste = Text.indexOf(s.Marke, Pos + s.Marke.size());
        const QString Stueck = Naechste < 0 ? Text.mid(Pos) : Text.mid(Pos, Naechste - Pos);
        if (!z.Text(Stueck))
            return;
        Pos = Naechste;
    }
}

// Gathers lines into a block that the next marker line closes. ErsterBlock decides where the first
// block begins: behind the start line, at the first marker, or at the current line with whatever
// precedes the first marker.
void ZeilenbloeckeLesen(const QStringList& Zeilen, TSammler& z)
{
    const THaendlerseitenSchema& s = z.Schema;
    qsizetype i = 0;
    // Leaves i on the line that holds the mark, so the caller chooses whether to skip it.
    auto SpringenZu = [&](const QString& Marke) {
        while (i < Zeilen.size() && !Haelt(Zeilen[i], Marke))
            ++i;
        return i < Zeilen.size();
    };
    if (!s.Vorlauf.isEmpty() && !SpringenZu(s.Vorlauf))
        return;
    QString Block;
    bool BlockOffen = false;
    if (s.ErsterBlock == TErsterBlock::NachStartzeile) {
        if (!SpringenZu(s.Start))
            return;
        ++i;
        BlockOffen = true;
    } else if (s.ErsterBlock == TErsterBlock::AbErsterMarke) {
        // The block is not opened here: i stays on the marker line, and the loop below opens it on
        // its first pass.
        if (!SpringenZu(s.Marke))
            return;
    } else {
        BlockOffen = true;
    }
    for (; i < Zeilen.size(); ++i) {
        const QString& Zeile = Zeilen[i];
        if (Haelt(Zeile, s.Marke)) {
            // A shop text ends here; an empty one (no lines before the first marker) is none.
            if (BlockOffen && !Block.isEmpty()) {
                // The marker line may still carry the end of the shop being closed. The steps take
                // the first match, so the closing shop's own values come before those of the next
                // one.
                if (s.FolgezeileAnhaengen)
                    Block += Zeile;
                if (!z.Text(Block))
                    return;
            }
            // Dropping the part before the marker keeps the previous shop's remains out of the new
            // block. The index cannot be -1, because Haelt found the same mark with the same
            // disregard of case.
            Block = s.AbMarkeInZeile ? Zeile.mid(Zeile.indexOf(s.Marke, 0, Qt::CaseInsensitive)) : Zeile;
            BlockOffen = true;
        } else if (BlockOffen) {
            Block += Zeile;
        }
    }
    // The last shop has no marker behind it to close it. The return value no longer matters, as
    // nothing follows.
    if (BlockOffen && !Block.isEmpty())
        z.Text(Block);
}

// Builds a shop text from its heading line plus the start of the next heading's line. Of the lines
// between them only those beginning with "Tel." are used, and their number goes directly into the
// shop.
void UeberschriftenLesen(const QStringList& Zeilen, TSammler& z)
{
    const THaendlerseitenSchema& s = z.Schema;
    // The first line is never examined; start lines that follow it directly are passed over.
    qsizetype i = 1;
    while (i < Zeilen.size() && Haelt(Zeilen[i], s.Start))
        ++i;
    if (i >= Zeilen.size())
        return;
    QString Kopf;
    bool KopfDa = false;
    QString Festnetz;
    // Closes the shop whose heading is in Kopf. The remembered phone number replaces whatever the
    // steps found and is cleared in both cases, so that a dropped shop cannot leave its number to
    // the next one.
    auto Schliessen = [&](const QString& Text) {
        if (!z.Weiter())
            return false;
        TLaden l;
        if (LadenAuslesen(s, Text, l)) {
            l.Festnetz = Festnetz;
            Festnetz.clear();
            z.Laeden << l;
        } else {
            Festnetz.clear();
        }
        return true;
    };
    for (; i < Zeilen.size(); ++i) {
        const QString Zeile = Zeilen[i].trimmed();
        if (Zeile.left(4).compare(u"Tel."_s, Qt::CaseInsensitive) == 0) {
            Festnetz = Zeile.mid(4).trimmed();
            continue;
        }
        const qsizetype p = Zeile.indexOf(s.Marke, 0, Qt::CaseInsensitive);
        if (p < 0)
            continue;
        // Only now is the previous shop complete: its phone line came after its heading, so it
        // could not be closed earlier.
        if (KopfDa && !Schliessen(Kopf + Zeile.left(p + 1)))
            return;
        // A number standing before the first heading belongs to no shop.
        if (!KopfDa)
            Festnetz.clear();
        // Starts one character before the marker; qMax keeps the position at 0 when the marker
        // opens the line.
        Kopf = Zeile.mid(qMax<qsizetype>(0, p - 1));
        KopfDa = true;
    }
    if (KopfDa)
        Schliessen(Kopf);
}

// Walks through the lines with a single index and assigns the fields by their order. The step list
// is not run and the name is checked directly, so the schema's settings for those have no effect
// here.
void ZeilenautomatLesen(const QStringList& Zeilen, TSammler& z)
{
    const THaendlerseitenSchema& s = z.Schema;
    const TSchritt* WebSchritt = s.Schritte.isEmpty() ? nullptr : &s.Schritte.first();
    qsizetype i = 0;
    while (i < Zeilen.size()) {
        if (!TextGleich(Zeilen[i], s.Start)) {
            ++i;
            continue;
        }
        if (!z.Weiter())
            return;
        ++i;
        // Lines that begin with a tag stand between the headline and the name; the first one that
        // does not is taken as the name.
        while (i < Zeilen.size() && Zeilen[i].trimmed().startsWith(u'<'))
            ++i;
        if (i >= Zeilen.size())
            return;
        TLaden l;
        l.Name = Zeilen[i].trimmed();
        ++i;
        // Serves as a mark that the town line has been read: the first filled entry is the street,
        // the second the town line, the third the phone number. An empty entry leaves its place
        // open, and the next one takes it.
        QString Ortszeile;
        // The shop ends at its end line, and also where the next one's headline stands.
        for (; i < Zeilen.size() && !TextGleich(Zeilen[i], s.Ende) && !TextGleich(Zeilen[i], s.Start); ++i) {
            QString Zeile = Zeilen[i].trimmed();
            if (Zeile.left(s.Marke.size()).compare(s.Marke, Qt::CaseInsensitive) == 0) {
                // The end mark is derived from the start mark: "<div>" without its first
                // character, put behind "</", gives "</div>".
                const QString Wert = TextZwischenMarken(Zeile, s.Marke, u"</"_s + s.Marke.mid(1), false);
                if (l.Adresse1.isEmpty()) {
                    l.Adresse1 = Wert;
                } else if (Ortszeile.isEmpty()) {
                    Ortszeile = Wert;
                    l.PLZ = Wert.left(5);
                    l.Ort = Wert.mid(6);
                } else if (l.Festnetz.isEmpty()) {
                    QString t = Wert;
                    if (t.startsWith(u"Tel:"_s, Qt::CaseInsensitive))
                        t = t.mid(4);
                    l.Festnetz = t.trimmed();
                }
            } else if (WebSchritt && Haelt(Zeile, WebSchritt->A)) {
                l.Web = TextZwischenMarken(Zeile, WebSchritt->A, WebSchritt->B, false);
            }
        }
        // The index now stands on an end line, on the next headline or behind the last line. The
        // outer loop goes on from there, so a headline that ended this shop also opens the next.
        if (!l.Name.isEmpty())
            z.Laeden << l;
    }
}

// Works on the first line that holds the start text. Each record runs from behind its marker to
// the next end mark, and reading stops at the first record that is empty or gives no shop.
void KartenmarkerLesen(const QStringList& Zeilen, TSammler& z)
{
    const THaendlerseitenSchema& s = z.Schema;
    // Points into the caller's list instead of copying the line, which can be long; the list is
    // not changed while the pointer is in use.
    const QString* Zeile = nullptr;
    for (const QString& t : Zeilen)
        if (Haelt(t, s.Start)) {
            Zeile = &t;
            break;
        }
    if (!Zeile)
        return;
    qsizetype Pos = 0;
    for (;;) {
        if (!z.Weiter())
            return;
        const qsizetype a = Zeile->indexOf(s.Marke, Pos);
        if (a < 0)
            return;
        const qsizetype Inhalt = a + s.Marke.size();
        const qsizetype e = Zeile->indexOf(s.Ende, Inhalt);
        if (e < 0)
            return;
        const QString Text = Zeile->mid(Inhalt, e - Inhalt).trimmed();
        // Continues at the end mark, so the next search cannot meet the same record again.
        Pos = e;
        if (Text.isEmpty())
            return;
        TLaden l;
        if (!LadenAuslesen(s, Text, l))
            return;
        z.Laeden << l;
    }
}

} // namespace

const QList<THaendlerseitenSchema>& HaendlerseitenSchemata()
{
    // Built on the first call and kept until the program ends, so pointers to its entries, as
    // HaendlerseitenSchema returns them, stay valid.
    static const QList<THaendlerseitenSchema> l = SchemataAnlegen();
    return l;
}

const THaendlerseitenSchema* HaendlerseitenSchema(const QString& Kennung)
{
    // The spelling has to match exactly, upper and lower case included; callers must be ready for
    // a null pointer.
    for (const THaendlerseitenSchema& s : HaendlerseitenSchemata())
        if (s.Kennung == Kennung)
            return &s;
    return nullptr;
}

const QList<THaendlerQuelle>& HaendlerQuellen()
{
    static const QList<THaendlerQuelle> l = QuellenAnlegen();
    return l;
}

// Decides on the encoding in a fixed order: a byte order mark first, then the charset named in the
// page, then Windows-1252. A byte order mark therefore outweighs a declaration that says
// otherwise.
QString HaendlerseiteDekodieren(const QByteArray& Bytes)
{
    if (Bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(Bytes.mid(3));
    if (Bytes.startsWith("\xFF\xFE") || Bytes.startsWith("\xFE\xFF")) {
        QStringDecoder d(Bytes.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        return d.decode(Bytes.mid(2));
    }
    // The declaration stands in the head; a page without one is read as Windows-1252.
    static const QRegularExpression Deklaration(uR"(charset\s*=\s*["']?\s*([A-Za-z0-9_.:-]+))"_s,
                                                QRegularExpression::CaseInsensitiveOption);
    // Read as Latin-1 because every byte then gives exactly one character, so the search for the
    // ASCII word "charset" works before the real encoding is known. Only the first 4096 bytes are
    // looked at.
    const QRegularExpressionMatch m = Deklaration.match(QString::fromLatin1(Bytes.left(4096)));
    const QString Name = m.hasMatch() ? m.captured(1).toLower() : QString();
    if (Name == u"utf-8"_s || Name == u"utf8"_s) {
        QStringDecoder d(QStringConverter::Utf8);
        const QString t = d.decode(Bytes);
        // Bytes that are no UTF-8 after all: read as Windows-1252; the umlaut repair of the
        // fields mends the UTF-8 pairs among them.
        if (!d.hasError())
            return t;
    }
    // Accepts names such as "windows-1250" or "cp1252"; the name was lower-cased above, so the
    // pattern needs no case option. Any other name, "iso-8859-1" for example, ends up at 1252.
    static const QRegularExpression CodePage(uR"(^(?:windows-|cp)(125[0-8])$)"_s);
    const QRegularExpressionMatch c = CodePage.match(Name);
    return report::decodeCodePage(Bytes, c.hasMatch() ? c.captured(1).toInt() : 1252);
}

// Accepts "\n", "\r" and "\r\n" as line ends, even mixed. Empty lines in between are kept, but a
// line end at the very end adds no empty line: "a\r\n\r\nb\n" gives "a", "" and "b".
QStringList TextZeilen(const QString& Text)
{
    QStringList l;
    qsizetype Anfang = 0;
    const qsizetype n = Text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = Text[i];
        if (c != u'\n' && c != u'\r')
            continue;
        l << Text.mid(Anfang, i - Anfang);
        // The pair counts as one line end; otherwise each line of such a page would be followed by
        // an empty one.
        if (c == u'\r' && i + 1 < n && Text[i + 1] == u'\n')
            ++i;
        Anfang = i + 1;
    }
    if (Anfang < n)
        l << Text.mid(Anfang);
    return l;
}

// After a cancel the shops read so far are still returned, and only Abgebrochen tells that the
// list is incomplete. Callers that do not need this may pass a null pointer.
QList<TLaden> HaendlerseiteLesen(const THaendlerseitenSchema& Schema, const QString& Text,
                                 const std::function<bool(int)>& Abbrechen, bool* Abgebrochen)
{
    TSammler z{Schema, Abbrechen, {}};
    const QStringList Zeilen = TextZeilen(Text);
    switch (Schema.Lesart) {
    case TLesart::Ganztext: GanztextLesen(Zeilen, z); break;
    case TLesart::Zeilenbloecke: ZeilenbloeckeLesen(Zeilen, z); break;
    case TLesart::Ueberschriften: UeberschriftenLesen(Zeilen, z); break;
    case TLesart::Zeilenautomat: ZeilenautomatLesen(Zeilen, z); break;
    case TLesart::Kartenmarker: KartenmarkerLesen(Zeilen, z); break;
    }
    if (Abgebrochen)
        *Abgebrochen = z.Abgebrochen;
    return z.Laeden;
}

// Copies from each page the lines between the start and end marks into one text that can be read
// like a single page. A page without the start mark adds nothing, and a schema without one gives
// an empty text.
QString SeitenZusammenfassen(const THaendlerseitenSchema& Schema, const QStringList& Texte)
{
    QStringList Aus;
    if (Schema.ZusammenStart.isEmpty())
        return {};
    for (const QString& Text : Texte) {
        const QStringList Zeilen = TextZeilen(Text);
        qsizetype i = 0;
        while (i < Zeilen.size() && !Haelt(Zeilen[i], Schema.ZusammenStart))
            ++i;
        if (i >= Zeilen.size())
            continue;
        // Writes the mark and not the line it was found in; that line is never copied, so anything
        // else on it is left out.
        if (Schema.ZusammenStartSchreiben)
            Aus << Schema.ZusammenStart;
        for (++i; i < Zeilen.size(); ++i) {
            // Without an end mark in the page, or with none set in the schema, everything up to
            // the last line is copied.
            if (Haelt(Zeilen[i], Schema.ZusammenEnde)) {
                if (Schema.ZusammenEndeKopieren)
                    Aus << Zeilen[i];
                break;
            }
            Aus << Zeilen[i];
        }
    }
    // Each line ends in "\r\n", the last one too, while an empty result stays empty.
    return Aus.isEmpty() ? QString() : Aus.join(u"\r\n"_s) + u"\r\n"_s;
}

// Finds the first start mark and the first end mark behind it, both case-sensitive, and returns
// the trimmed text between them. A missing mark and an empty value look the same to the caller,
// and a missing one leaves Text unchanged.
QString TextZwischenMarken(QString& Text, const QString& Start, const QString& Ende, bool Verbrauchen)
{
    if (Start.isEmpty() || Ende.isEmpty())
        return {};
    const qsizetype a = Text.indexOf(Start);
    if (a < 0)
        return {};
    const qsizetype Inhalt = a + Start.size();
    const qsizetype e = Text.indexOf(Ende, Inhalt);
    if (e < 0)
        return {};
    const QString Wert = Text.mid(Inhalt, e - Inhalt).trimmed();
    // The end mark stays in the text: taking "x" from "a<b>x</b>y" between "<b>" and "</b>" leaves
    // "</b>y".
    if (Verbrauchen)
        Text = Text.mid(e);
    return Wert;
}

// "12345 Bad Ort" split at a blank gives "12345" and "Bad Ort", as only the first separator
// counts. Text must not be the same object as Vorher, which is written before the second part is
// read.
void TextAmTrennerTeilen(const QString& Text, const QString& Trenner, QString& Vorher, QString& Nachher)
{
    const qsizetype p = Trenner.isEmpty() ? -1 : Text.indexOf(Trenner);
    // Both outputs are cleared, so no value from an earlier step survives a text that cannot be
    // split.
    if (p < 0) {
        Vorher.clear();
        Nachher.clear();
        return;
    }
    Vorher = Text.left(p).trimmed();
    Nachher = Text.mid(p + Trenner.size()).trimmed();
}

QString EMailEntschleiern(const QString& Adresse)
{
    QString t = Adresse;
    // The forms with blanks come first: replacing "(at)" before them would turn "a (at) b" into "a
    // @ b" and leave the blanks in the address.
    for (const QString& m : {u" (at) "_s, u" [at] "_s, u"(at)"_s, u"[at]"_s})
        t.replace(m, u"@"_s, Qt::CaseInsensitive);
    return t;
}

} // namespace korv
