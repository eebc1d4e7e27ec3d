#include "shell/NewMondrelDlg.h"

#include "shell/IconPlacement.h"
#include "shell/WindowDpi.h"
#include "shell/framework/Application.h"
#include "shell/framework/PaintDC.h"

using mondrel::ControlId;

namespace {

// Every control ID of the window lies in this span.
constexpr UINT kFirstControl = mondrel::kHddSizePicker;
constexpr UINT kLastControl = mondrel::kGroupFpsB;

}  // namespace

CNewMondrelDlg::CNewMondrelDlg() : CDialog(IDD), m_icons(AfxGetApp()->ResourceHandle(), IDR_MAINFRAME) {
    for (CMyComboBox& box : m_bitRateBoxes) box.SetEventSink(*this);
}

const MessageMap& CNewMondrelDlg::ThisMessageMap() {
    static constexpr std::array entries = {
        OnMessage<&CNewMondrelDlg::OnPaint>(WM_PAINT),
        OnMessage<&CNewMondrelDlg::OnQueryDragIcon>(WM_QUERYDRAGICON),
        OnMessage<&CNewMondrelDlg::OnDpiChanged>(WM_DPICHANGED),
        OnCommandRange<&CNewMondrelDlg::OnClicked>(BN_CLICKED, kFirstControl, kLastControl),
        OnCommandRange<&CNewMondrelDlg::OnSelectionChanged>(CBN_SELCHANGE, kFirstControl, kLastControl),
        OnCommandRange<&CNewMondrelDlg::OnEditChanged>(CBN_EDITCHANGE, kFirstControl, kLastControl),
    };
    static const MessageMap map{&CDialog::ThisMessageMap(), entries};
    return map;
}

void CNewMondrelDlg::DoDataExchange(CDataExchange* exchange) {
    CDialog::DoDataExchange(exchange);
    for (int k = 0; k < mondrel::kChannelSlots; ++k) {
        DDX_Control(exchange, mondrel::BitRateBox(k), m_bitRateBoxes[static_cast<std::size_t>(k)]);
    }
}

BOOL CNewMondrelDlg::OnInitDialog() {
    // Binds the bit-rate boxes to their objects before any control is named:
    // a control keeps the first object bound to it, and theirs names them.
    CDialog::OnInitDialog();
    m_icons.ShowAt(m_hWnd, DpiOfWindow(m_hWnd));
    m_logicRunning = true;
    m_logic.InitControls();
    m_logicRunning = false;
    // Only once the lists are filled: their thousands of items then reach the
    // other pickers without a detour through the framework, and no reader
    // asks before the window shows.
    m_namedControls.Bind(m_hWnd);
    return TRUE;
}

bool CNewMondrelDlg::OnUserEvent(mondrel::UserEvent event, ControlId id) {
    if (m_logicRunning) return true;
    m_logicRunning = true;
    const bool handled = RouteEvent(m_logic, event, id);
    m_logicRunning = false;
    return handled;
}

// At a new DPI the icons are loaded anew at its sizes; the window's place
// and its controls are the dialog's to change.
bool CNewMondrelDlg::OnDpiChanged(MessageArgs& args) {
    m_icons.ShowAt(m_hWnd, LOWORD(args.wParam));
    return false;
}

// Minimised, the window shows its icon centred in the client area, at the
// size for the window's DPI.
bool CNewMondrelDlg::OnPaint() {
    if (!IsIconic(m_hWnd)) return CDialog::OnPaint();
    CPaintDC dc(*this);
    SendMessageW(m_hWnd, WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.m_hDC), 0);
    const SIZE icon = m_icons.BigSize();
    RECT client{};
    GetClientRect(m_hWnd, &client);
    const IconOrigin origin =
        CentredIconOrigin(client.right - client.left, client.bottom - client.top, icon.cx, icon.cy);
    DrawIconEx(dc.m_hDC, origin.x, origin.y, m_icons.Big(), icon.cx, icon.cy, 0, nullptr, DI_NORMAL);
    return true;
}
