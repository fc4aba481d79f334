// The page reader's side of the page loader: commands arrive on standard input, the browser
// engine loads the page and reads its body's text, the answers go to standard output
// (platform/web/PageTextChannel.h). Each load gets a page of its own, so nothing of a stopped
// page (a late script answer, the end of its load) can be taken for the next one's. When the
// input ends, the loader is gone and the application quits.
#pragma once

#include <QObject>

#include <memory>

namespace korv::web {

class PageTextService : public QObject {
public:
    PageTextService();
    ~PageTextService() override;

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

} // namespace korv::web
