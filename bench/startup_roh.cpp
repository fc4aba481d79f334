// The raw side of the start-up benchmark, a program of its own: it loads the client library,
// opens the database file with the embedded engine through the client's own interface, reads what
// the start reads (every global setting, this user's settings on this computer, this user's
// rights) with statements prepared once, and closes it again. Nothing else: no Qt, no check of its
// own. Like the programs it answers the engine's search for ICU libraries itself.
// Built a second time as startup_roh_fenster (ROH_MIT_FENSTER): the same reading, and the least a
// program with windows does besides — the application object, one main window shown, the end
// at the first turn of the event loop. Between the two lies what any start with a window costs.
// Usage: startup_roh[_fenster] <database file>
#include "platform/data/IcuSearch.h"

#ifdef ROH_MIT_FENSTER
#include <QApplication>
#include <QMainWindow>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#endif

#include <firebird/Interface.h>

#include <cstdio>
#include <dlfcn.h>
#include <pwd.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace Firebird;

// Prepares once, runs once, fetches every row into one buffer.
void readAll(ThrowStatusWrapper& st, IAttachment* att, ITransaction* tra, const std::string& sql)
{
    IStatement* stmt = att->prepare(&st, tra, 0, sql.c_str(), 3, IStatement::PREPARE_PREFETCH_METADATA);
    IMessageMetadata* out = stmt->getOutputMetadata(&st);
    std::vector<unsigned char> row(out->getMessageLength(&st));
    IResultSet* rs = stmt->openCursor(&st, tra, nullptr, nullptr, out, 0);
    while (rs->fetchNext(&st, row.data()) == IStatus::RESULT_OK) {
    }
    rs->close(&st);
    out->release();
    stmt->free(&st);
}

std::string quoted(const std::string& v)
{
    std::string q = "'";
    for (char c : v)
        q += c == '\'' ? std::string("''") : std::string(1, c);
    return q + "'";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
#ifdef ROH_MIT_FENSTER
    QApplication app(argc, argv);
    QMainWindow fenster;
    fenster.addToolBar(QStringLiteral("Leiste"));
    fenster.statusBar()->showMessage(QStringLiteral("Bereit"));
    fenster.resize(915, 88);
#endif
    korv::data::limitIcuSearch();
    void* lib = dlopen("libfbclient.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!lib)
        return 3;
    auto masterFn = reinterpret_cast<IMaster* (*)()>(dlsym(lib, "fb_get_master_interface"));
    IMaster* master = masterFn();
    ThrowStatusWrapper st(master->getStatus());
    try {
        IXpbBuilder* dpb = master->getUtilInterface()->getXpbBuilder(&st, IXpbBuilder::DPB, nullptr, 0);
        dpb->insertString(&st, isc_dpb_user_name, "SYSDBA");
        dpb->insertString(&st, isc_dpb_lc_ctype, "UTF8");
        dpb->insertString(&st, isc_dpb_config, "Providers=Engine12");
        IAttachment* att =
            master->getDispatcher()->attachDatabase(&st, argv[1], dpb->getBufferLength(&st), dpb->getBuffer(&st));
        dpb->dispose();
        static const unsigned char tpb[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed, isc_tpb_rec_version};
        ITransaction* tra = att->startTransaction(&st, sizeof tpb, tpb);
        const passwd* pw = getpwuid(getuid());
        const std::string user = pw ? pw->pw_name : "";
        char host[256] = {};
        gethostname(host, sizeof host - 1);
        readAll(st, att, tra, "SELECT * FROM CONFIGALL");
        readAll(st, att, tra,
                "SELECT * FROM CONFIGUSER WHERE \"CU_User\" = " + quoted(user) + " AND \"CU_Computer\" = " + quoted(host));
        readAll(st, att, tra, "SELECT * FROM BENUTZERRECHTE WHERE \"USR_User\" = " + quoted(user));
        tra->commit(&st);
        att->detach(&st);
    } catch (const FbException& e) {
        char text[1024];
        master->getUtilInterface()->formatStatus(text, sizeof text, e.getStatus());
        std::fprintf(stderr, "%s\n", text);
        return 1;
    }
    st.dispose();
#ifdef ROH_MIT_FENSTER
    fenster.show();
    QTimer::singleShot(0, &app, [] { QApplication::quit(); });
    return app.exec();
#else
    return 0;
#endif
}
