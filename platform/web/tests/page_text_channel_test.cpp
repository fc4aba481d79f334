// The messages between the page loader and its reader: a page's text of any content and size
// arrives whole however the pipe splits it, and what is not a message is named as such instead
// of being taken for one.
#include "platform/web/PageTextChannel.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korv::web::channel {
namespace {

// What arrives when the pipe hands over one byte at a time: nothing may be taken before it is
// whole, and nothing may be left over at the end.
template <typename Nachricht>
QList<Nachricht> Byteweise(const QByteArray& Strom, std::optional<Nachricht> (*Nehmen)(QByteArray&))
{
    QByteArray Puffer;
    QList<Nachricht> Genommen;
    for (char c : Strom) {
        Puffer += c;
        while (const std::optional<Nachricht> n = Nehmen(Puffer))
            Genommen << *n;
    }
    EXPECT_TRUE(Puffer.isEmpty());
    return Genommen;
}

TEST(PageTextChannel, BefehleUndAntwortenKommenGanzAn)
{
    // Line breaks, a header-like line, characters beyond Latin-1 and an empty text.
    const QString Texte[] = {u"Routenanweisungen:\nDistanz: 5 km\nZeit: 0:07"_s, u"stopped 3\ntext 1 2\n"_s,
                             u"Straße → Brücke 🚲"_s, QString()};
    QByteArray Strom = loadCommand(QUrl(u"https://routen.example/weg?von=52.5,13.4&bis=a b\nc"_s), true)
                       + readCommand() + stopCommand();
    QByteArray Antworten = loadedReply(true, 0) + loadedReply(false, 7);
    for (const QString& t : Texte)
        Antworten += textReply(t, 2);
    Antworten += stoppedReply(9);

    const QList<Command> Befehle = Byteweise(Strom, takeCommand);
    ASSERT_EQ(Befehle.size(), 3);
    EXPECT_EQ(Befehle[0].kind, Command::Load);
    EXPECT_TRUE(Befehle[0].onlyPageHost);
    EXPECT_EQ(Befehle[0].url, QUrl(u"https://routen.example/weg?von=52.5,13.4&bis=a b\nc"_s));
    EXPECT_EQ(Befehle[1].kind, Command::Read);
    EXPECT_EQ(Befehle[2].kind, Command::Stop);

    const QList<Reply> Erhalten = Byteweise(Antworten, takeReply);
    ASSERT_EQ(Erhalten.size(), 7);
    EXPECT_EQ(Erhalten[0].kind, Reply::Loaded);
    EXPECT_TRUE(Erhalten[0].ok);
    EXPECT_FALSE(Erhalten[1].ok);
    EXPECT_EQ(Erhalten[1].refused, 7);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Erhalten[2 + i].kind, Reply::Text);
        EXPECT_EQ(Erhalten[2 + i].text, Texte[i]);
        EXPECT_EQ(Erhalten[2 + i].refused, 2);
    }
    EXPECT_EQ(Erhalten[6].kind, Reply::Stopped);
    EXPECT_EQ(Erhalten[6].refused, 9);
}

TEST(PageTextChannel, WasKeineNachrichtIstWirdAlsSolcheGenannt)
{
    const struct {
        const char* bytes;
        bool antwort; // read as the reader's answer, else as the loader's command
        bool ganz;    // a message (valid or not) can be taken
        bool gueltig;
    } Faelle[] = {
        {"load 1 http://a.example/\n", false, true, true},
        {"load 2 http://a.example/\n", false, true, false},
        {"load 1\n", false, true, false},
        {"load 1 http://a.example/ x\n", false, true, false},
        {"lies\n", false, true, false},
        {"read", false, false, false},
        {"loaded 1 0\n", true, true, true},
        {"loaded 1 -1\n", true, true, false},
        {"loaded ja 0\n", true, true, false},
        {"loaded 1 +3\n", true, true, false},
        {"stopped\n", true, true, false},
        {"text 0 5\nabc", true, false, false},         // its bytes still on the way
        {"text 0 99999999999\nabc", true, true, false}, // longer than any page's text
        {"text 0 -2\n", true, true, false},
        {"text x 2\nab", true, true, false},
        {"stopped 1", true, false, false},
    };
    for (const auto& f : Faelle) {
        QByteArray Puffer(f.bytes);
        if (f.antwort) {
            const std::optional<Reply> a = takeReply(Puffer);
            EXPECT_EQ(a.has_value(), f.ganz) << f.bytes;
            if (a) {
                EXPECT_EQ(a->kind != Reply::Invalid, f.gueltig) << f.bytes;
            }
        } else {
            const std::optional<Command> b = takeCommand(Puffer);
            EXPECT_EQ(b.has_value(), f.ganz) << f.bytes;
            if (b) {
                EXPECT_EQ(b->kind != Command::Invalid, f.gueltig) << f.bytes;
            }
        }
    }
    // Bytes that never end a line are no header, however many come.
    QByteArray Endlos(70 * 1024, 'x');
    const std::optional<Reply> a = takeReply(Endlos);
    ASSERT_TRUE(a.has_value());
    EXPECT_EQ(a->kind, Reply::Invalid);
    EXPECT_TRUE(Endlos.isEmpty());
}

} // namespace
} // namespace korv::web::channel
