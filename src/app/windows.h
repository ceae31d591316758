// The four application-wide window references. Each window exists once,
// from start to exit; they are created in this order and destroyed in the
// reverse order.
#pragma once

namespace trelvino::app {
class TfrmMain;
}
namespace trelvino::dialogs {
class TfrmInfo;
class TfrmHilfe;
class TfrmOptionen;
} // namespace trelvino::dialogs

namespace trelvino::app {

struct Windows {
    TfrmMain* frmMain = nullptr;
    dialogs::TfrmInfo* frmInfo = nullptr;
    dialogs::TfrmHilfe* frmHilfe = nullptr;
    dialogs::TfrmOptionen* frmOptionen = nullptr;
};

} // namespace trelvino::app
