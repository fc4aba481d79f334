// The building blocks the printouts' designs are made of: memos and money columns at their
// places, column headers, the letter head with the addressee, the document header with its
// follow-up page header, the page footer and rich-text children. Every design of the documents
// and of the rental is built from them, so the shop's layout settings find the same objects in
// each.
#pragma once

#include "platform/report/ReportModel.h"

#include <QString>
#include <QStringList>

#include <initializer_list>

namespace korv::reportbau {

using report::Band;
using report::BandKind;
using report::RichTextObject;
using report::TextObject;

// The width the bands print on: A4 less the margins, and the height of one line.
constexpr double kBreite = 190;
constexpr double kZeile = 4.5;

// A memo of one line in 8 point at its place (millimetres); Stellen -1 prints values as they are.
TextObject* Memo(Band* b, const QString& Name, double Links, double Oben, double Breite, const QString& Text = {},
                 int Stellen = -1, Qt::Alignment Ausrichtung = Qt::AlignLeft);
// A money column: right-aligned, two decimals.
TextObject* Betrag(Band* b, const QString& Name, double Links, double Oben, double Breite, const QString& Text);
// The expression of a data source's field: [Quelle."Name"].
QString Feld(const QString& Quelle, const QString& Name);

struct TSpalte {
    const char* Titel;
    double Links, Breite;
    bool Rechts;
};
// A header band: its caption in bold, below it the column titles in bold above a rule.
Band* Kopfband(report::Report& r, const QString& Bandname, const QString& Ueberschrift,
               std::initializer_list<TSpalte> Spalten);

// Letter head and address as every document has them: left text, logo, right text, the text
// under the logo and the addressee child (its child is the band "Kopf") with the company line and
// the customer blocks.
void Briefkopf(report::Report& r, const QString& AdressMemo, bool MitKontakt);

// The header child "Kopf" on the first page with the title and the document number memos; from
// page 2 on a page header with title, number and page.
Band* Dokumentkopf(report::Report& r, const QString& Titel, const QString& Nr);

// The text or the lines of a memo of the design; nothing when the design lacks it.
void MemoText(report::Report& r, const QString& Name, const QString& Text);
void MemoZeilen(report::Report& r, const QString& Name, const QStringList& Zeilen);

// The title band "RT" of a list: the title in 16 point bold, the company's three lines and the
// print time at the right.
Band* Listentitel(report::Report& r, const QString& Titel, double Hoehe);

// The page footer "PF" with the rich text "RE_PF".
void Seitenfuss(report::Report& r);

// A child band with one rich text over the whole width.
Band* RichTextKind(report::Report& r, const QString& Bandname, const QString& Objekt, const QString& Kind = {});

} // namespace korv::reportbau
