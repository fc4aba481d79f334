// What label printing reads: the labels of a topic, a label's page and its field rows, and the
// stored texts and pictures a label shows. Each reads on the program's connection; a database
// error reaches the caller.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include <optional>

namespace korv {

// The label's page: size and margins in millimetres (empty values count as 0).
struct TSchildSeite {
    int ID = 0;
    QString Name;
    int Hoehe = 0, Breite = 0;
    int RandLinks = 0, RandRechts = 0, RandOben = 0, RandUnten = 0;
};

// One field row of a label as read: each column's name and value (a null column as an invalid
// value), in the order of the table.
using TSchildFeldWerte = QList<QPair<QString, QVariant>>;

// The keys and names of the labels whose topic is exactly Thema, by key.
QList<QPair<int, QString>> SchilderDesThemasLesen(const QString& Thema);
// The page of the label with the key; nothing when there is no such label.
std::optional<TSchildSeite> SchildSeiteLesen(int PS_ID);
// The field rows of the label with the key, by their line number.
QList<TSchildFeldWerte> SchildFelderLesen(int PS_ID);

// The stored bytes of a text (TXT_Text) or a picture (BLD_Bild) by its key; nothing when there is
// no row or its content is empty.
std::optional<QByteArray> TextInhaltLesen(int TXT_ID);
std::optional<QByteArray> BildInhaltLesen(int BLD_ID);

} // namespace korv
