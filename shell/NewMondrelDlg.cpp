#include "shell/NewMondrelDlg.h"

#include "shell/IconPlacement.h"
#include "shell/framework/Application.h"
#include "shell/framework/PaintDC.h"

using mondrel::ControlId;

namespace {

// Every control ID of the window lies in this span.
constexpr UINT kFirstControl = mondrel::kHddSizePicker;
constexpr UINT kLastControl = mondrel::kGroupFpsB;

}  // namespace

CNewMondrelDlg::CNewMondrelDlg()
    : CDialog(IDD), m_hIcon(LoadIconW(AfxGetApp()->ResourceHandle(), MAKEINTRESOURCEW(IDR_MAINFRAME))) {
    for (CMyComboBox& box : m_bitRateBoxes) box.SetEventSink(*this);
}

const MessageMap& CNewMondrelDlg::ThisMessageMap() {
    static constexpr std::array entries = {
        OnMessage<&CNewMondrelDlg::OnPaint>(WM_PAINT),
        OnMessage<&CNewMondrelDlg::OnQueryDragIcon>(WM_QUERYDRAGICON),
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
    SendMessageW(m_hWnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
    SendMessageW(m_hWnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hIcon));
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

// Minimised, the window shows its icon centred in the client area.
bool CNewMondrelDlg::OnPaint() {
    if (!IsIconic(m_hWnd)) return CDialog::OnPaint();
    CPaintDC dc(*this);
    SendMessageW(m_hWnd, WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.m_hDC), 0);
    const int iconWidth = GetSystemMetrics(SM_CXICON);
    const int iconHeight = GetSystemMetrics(SM_CYICON);
    RECT client{};
    GetClientRect(m_hWnd, &client);
    const IconOrigin origin =
        CentredIconOrigin(client.right - client.left, client.bottom - client.top, iconWidth, iconHeight);
    DrawIcon(dc.m_hDC, origin.x, origin.y, m_hIcon);
    return true;
}
