/*
 * Checks the resources stored in an executable without running it. The module is mapped once and
 * handed to one check after another, which fetch their bytes by type, ID and language. The dialog
 * and icon checks step through those bytes with a reader whose position advances on each read, so
 * their reads must keep the stored order and widths: one field too many or too few shifts all that
 * follow. Outcomes go to the shared check object.
 */
#include "tests/ui/ResourceChecks.h"

#include <windows.h>

#include <array>
#include <cstring>
#include <cwctype>
#include <span>
#include <string_view>
#include <vector>

#include "dialog/WindowLayout.h"
#include "shell/resource.h"
#include "tests/ui/KindStyle.h"

// The dialog template and the icon group are found by these IDs from outside.
static_assert(IDD_NEWMONDREL_DIALOG == 102 && IDR_MAINFRAME == 128);

using namespace mondrel;

namespace {

constexpr WORD kEnglishUs = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);
constexpr WORD kChineseSimplified = MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED);

// The span points into the mapped module and owns nothing, so it must not be used after
// FreeLibrary. A resource that is not found gives an empty span, from which a TemplateReader reads
// zeros.
std::span<const BYTE> Resource(HMODULE module, LPCWSTR type, int id, WORD language) {
    HRSRC found = FindResourceExW(module, type, MAKEINTRESOURCEW(id), language);
    if (found == nullptr) return {};
    const auto* data = static_cast<const BYTE*>(LockResource(LoadResource(module, found)));
    return {data, SizeofResource(module, found)};
}

// Reads a dialog template field by field.
class TemplateReader {
public:
    explicit TemplateReader(std::span<const BYTE> data) : m_data(data) {}

    template <class T>
    T Read() {
        T value{};
        // A read past the end copies nothing and returns zero, but the position still advances:
        // with 10 bytes and m_at at 8, a DWORD reads as 0 and m_at becomes 12. ReadString then
        // stops at once.
        if (m_at + sizeof(T) <= m_data.size()) std::memcpy(&value, m_data.data() + m_at, sizeof(T));
        m_at += sizeof(T);
        return value;
    }
    // A name or an ordinal: an ordinal comes back as "#n".
    std::wstring ReadNameOrOrdinal() {
        const auto first = Read<WORD>();
        // The word after 0xFFFF is the ordinal, so 0xFFFF, 0x0080 comes back as "#128", the form
        // ClassNameOf compares.
        if (first == 0xFFFF) return L"#" + std::to_wstring(Read<WORD>());
        // The word just read was the string's first character and has to be given back. If it is
        // 0, the result is the empty string, which is how an absent menu or class name reads.
        m_at -= sizeof(WORD);
        return ReadString();
    }
    std::wstring ReadString() {
        std::wstring text;
        // The terminating zero is consumed too, so the next read begins right after the string.
        for (WCHAR c = Read<WCHAR>(); c != 0 && m_at <= m_data.size(); c = Read<WCHAR>()) text.push_back(c);
        return text;
    }
    // Rounds up to a multiple of 4 counted from the start of the data: 13, 14 and 15 become 16,
    // while 16 stays.
    void AlignToDword() { m_at = (m_at + 3) & ~std::size_t{3}; }
    void Skip(std::size_t bytes) { m_at += bytes; }

private:
    std::span<const BYTE> m_data;
    std::size_t m_at = 0;
};

std::wstring Lower(std::wstring text) {
    for (wchar_t& c : text) c = static_cast<wchar_t>(std::towlower(c));
    return text;
}

// Windows knows the predefined control classes by name or by ordinal.
std::wstring ClassNameOf(const std::wstring& nameOrOrdinal) {
    if (nameOrOrdinal == L"#128") return L"button";
    if (nameOrOrdinal == L"#130") return L"static";
    if (nameOrOrdinal == L"#133") return L"combobox";
    return Lower(nameOrOrdinal);
}

void CheckDialogTemplate(HMODULE module) {
    check.Section("dialog template 102");
    TemplateReader reader(Resource(module, RT_DIALOG, IDD_NEWMONDREL_DIALOG, kEnglishUs));
    // The words 1 and 0xFFFF mark the extended template (DLGTEMPLATEEX), whose field order and
    // widths the reads below follow.
    check.Equal(reader.Read<WORD>(), WORD{1}, "extended template version");
    check.Equal(reader.Read<WORD>(), WORD{0xFFFF}, "extended template signature");
    check.Equal(reader.Read<DWORD>(), DWORD{0}, "help ID");
    check.Equal(reader.Read<DWORD>(), DWORD{WS_EX_APPWINDOW}, "frame extended style");
    check.Equal(reader.Read<DWORD>(),
                DWORD{WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_FIXEDSYS},
                "frame style");
    const auto count = reader.Read<WORD>();
    check.Equal(static_cast<std::size_t>(count), kWindowLayout.size(), "controls");
    // Braces guarantee evaluation from left to right, so the four reads take x, y, width and
    // height as stored. Arguments of an ordinary function call would not have that guarantee; the
    // rectangle of each control below relies on the same rule.
    const std::array<short, 4> frame = {reader.Read<short>(), reader.Read<short>(), reader.Read<short>(),
                                        reader.Read<short>()};
    check.That(frame == std::array<short, 4>{0, 0, 619, 399}, "frame at 0, 0, 619 wide and 399 high");
    check.Equal(reader.ReadNameOrOrdinal(), std::wstring(), "no menu");
    check.Equal(reader.ReadNameOrOrdinal(), std::wstring(), "the standard dialog class");
    check.Equal(reader.ReadString(), std::wstring(L"Mondrel"), "caption");
    // The font fields follow the caption only because the style holds DS_SETFONT.
    check.Equal(reader.Read<WORD>(), WORD{8}, "font size");
    check.Equal(reader.Read<WORD>(), WORD{0}, "font weight");
    check.Equal(reader.Read<BYTE>(), BYTE{0}, "font not italic");
    check.Equal(reader.Read<BYTE>(), BYTE{DEFAULT_CHARSET}, "font character set");
    check.Equal(reader.ReadString(), std::wstring(L"MS Shell Dlg"), "font face");

    // The count comes from the template and may differ from the table's size, which was reported
    // above; the loop ends with the shorter of the two.
    for (std::size_t i = 0; i < count && i < kWindowLayout.size(); ++i) {
        const ControlLayout& layout = kWindowLayout[i];
        const std::string where =
            "template control " + std::to_string(i + 1) + " (ID " + std::to_string(layout.id) + ")";
        // Each control starts on a DWORD boundary, but the strings before it can end two bytes
        // short of one.
        reader.AlignToDword();
        check.Equal(reader.Read<DWORD>(), DWORD{0}, where + " help ID");
        check.Equal(reader.Read<DWORD>(), DWORD{0}, where + " extended style");
        const KindStyle expected = StyleOf(layout.kind);
        check.Equal(reader.Read<DWORD>(), expected.style, where + " style");
        const DialogRect rect{reader.Read<short>(), reader.Read<short>(), reader.Read<short>(), reader.Read<short>()};
        check.That(rect == layout.rect, where + " place and size");
        // The extended template stores the ID in 32 bits; reading a WORD would put the class two
        // bytes off.
        check.Equal(static_cast<int>(reader.Read<DWORD>()), layout.id, where + " ID");
        check.Equal(ClassNameOf(reader.ReadNameOrOrdinal()), Lower(expected.windowClass), where + " class");
        check.Equal(reader.ReadNameOrOrdinal(), std::wstring(layout.text.begin(), layout.text.end()), where + " text");
        // Zero also means that no creation data follows, so the next control needs nothing skipped
        // but the alignment.
        check.Equal(reader.Read<WORD>(), WORD{0}, where + " creation data");
    }
}

// The counter is the address of the caller's int, and TRUE keeps the enumeration going to the last
// name.
BOOL CALLBACK CountResource(HMODULE, LPCWSTR, LPWSTR, LONG_PTR counter) {
    ++*reinterpret_cast<int*>(counter);
    return TRUE;
}

void CheckIcon(HMODULE module) {
    check.Section("icon group 128");
    int groups = 0;
    EnumResourceNamesW(module, RT_GROUP_ICON, &CountResource, reinterpret_cast<LONG_PTR>(&groups));
    check.Equal(groups, 1, "the executable's only icon");

    TemplateReader reader(Resource(module, RT_GROUP_ICON, IDR_MAINFRAME, kChineseSimplified));
    // The reserved word and the type word come before the number of images.
    reader.Skip(2 * sizeof(WORD));
    const auto images = reader.Read<WORD>();
    check.Equal(images, WORD{11}, "images");
    constexpr std::array<int, 11> sizes = {256, 256, 128, 96, 80, 72, 64, 48, 32, 24, 16};
    for (std::size_t i = 0; i < images && i < sizes.size(); ++i) {
        const std::string which = "image " + std::to_string(i + 1);
        // An entry takes 14 bytes: width, height, two bytes skipped, the planes skipped, bits per
        // pixel, the size skipped and the ID of the image.
        const int width = reader.Read<BYTE>();
        const int height = reader.Read<BYTE>();
        reader.Skip(2 + sizeof(WORD));
        const auto bits = reader.Read<WORD>();
        reader.Skip(sizeof(DWORD));
        const auto id = reader.Read<WORD>();
        // One byte cannot hold 256, so the icon format writes 0 for it, as the first two images
        // need.
        check.Equal(width == 0 ? 256 : width, sizes[i], which + " width");
        check.Equal(height == 0 ? 256 : height, sizes[i], which + " height");
        check.Equal(bits, WORD(i == 0 ? 8 : 32), which + " bits per pixel");
        // The group only lists the pictures; each is a separate RT_ICON resource under the ID just
        // read.
        const auto image = Resource(module, RT_ICON, id, kChineseSimplified);
        // The size is tested first so that memcmp has its four bytes to read.
        const bool png = image.size() > 8 && std::memcmp(image.data(), "\x89PNG", 4) == 0;
        check.Equal(png, i < 2, which + (i < 2 ? " stored as PNG" : " stored as a bitmap"));
    }
}

void CheckManifest(HMODULE module) {
    check.Section("manifest");
    const auto data = Resource(module, RT_MANIFEST, 1, kEnglishUs);
    // The length is passed because the resource bytes need not end in a zero.
    const std::string manifest(reinterpret_cast<const char*>(data.data()), data.size());
#if defined(_WIN64)
    // The macro describes the build of these tests, so they must be built for the same
    // architecture as the executable they check.
    const char* architecture = "processorArchitecture=\"amd64\"";
#else
    const char* architecture = "processorArchitecture=\"x86\"";
#endif
    // Each part is searched for on its own, so their order and the text between them are not
    // checked.
    for (const char* part :
         {"urn:schemas-microsoft-com:asm.v1", "manifestVersion=\"1.0\"", "urn:schemas-microsoft-com:asm.v3",
          "level=\"asInvoker\"", "uiAccess=\"false\"", "type=\"win32\"", "name=\"Microsoft.Windows.Common-Controls\"",
          "version=\"6.0.0.0\"", architecture, "publicKeyToken=\"6595b64144ccf1df\"", "language=\"*\"",
          // Drawn at the screen's DPI: per monitor v2 from Windows 10 on, the
          // system's DPI before it.
          "<dpiAwareness xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">PerMonitorV2,",
          "<dpiAware xmlns=\"http://schemas.microsoft.com/SMI/2005/WindowsSettings\">true</dpiAware>"}) {
        check.That(manifest.find(part) != std::string::npos, std::string("manifest holds ") + part);
    }
}

std::wstring VersionString(const std::vector<BYTE>& info, const wchar_t* name) {
    void* value = nullptr;
    UINT length = 0;
    // The block name is the language 0x0409 followed by code page 0x04e4, which is 1252: the same
    // pair the translation check expects.
    const std::wstring path = std::wstring(L"\\StringFileInfo\\040904e4\\") + name;
    if (!VerQueryValueW(info.data(), path.c_str(), &value, &length) || length == 0) return L"(none)";
    // The length counts the terminating zero, so "1, 0, 0, 8" is reported as 11 and gives 10
    // characters. A length of 0 has returned already, so the subtraction cannot wrap.
    return std::wstring(static_cast<const wchar_t*>(value), length - 1);
}

void CheckVersion(HMODULE module, const std::wstring& executable) {
    check.Section("version record");
    check.That(!Resource(module, RT_VERSION, 1, kEnglishUs).empty(), "version resource 1 in U.S. English");
    // A failed size query returns 0 and leaves the vector empty, which the next test catches
    // before the record is read.
    std::vector<BYTE> info(GetFileVersionInfoSizeW(executable.c_str(), nullptr));
    if (!check.That(
            !info.empty() && GetFileVersionInfoW(executable.c_str(), 0, static_cast<DWORD>(info.size()), info.data()),
            "a version record")) {
        return;
    }
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    // The pointer leads into info, which has to stay alive and unchanged while the fields are
    // read.
    VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length);
    // Each half packs two numbers, the higher in the upper word: 0x00010000 is 1.0 and 0x00000008
    // is 0.8, together 1.0.0.8.
    check.Equal(fixed->dwFileVersionMS, DWORD{0x00010000}, "file version 1.0");
    check.Equal(fixed->dwFileVersionLS, DWORD{0x00000008}, "file version .0.8");
    check.Equal(fixed->dwProductVersionMS, DWORD{0x00010000}, "product version 1.0");
    check.Equal(fixed->dwProductVersionLS, DWORD{0x00000008}, "product version .0.8");
    check.Equal(fixed->dwFileFlagsMask, DWORD{VS_FFI_FILEFLAGSMASK}, "flags mask");
    check.Equal(fixed->dwFileFlags, DWORD{0}, "flags");
    check.Equal(fixed->dwFileOS, DWORD{VOS__WINDOWS32}, "operating system");
    check.Equal(fixed->dwFileType, DWORD{VFT_APP}, "file type");
    check.Equal(fixed->dwFileSubtype, DWORD{0}, "subtype");
    check.That(fixed->dwFileDateMS == 0 && fixed->dwFileDateLS == 0, "no date");
    check.Equal(VersionString(info, L"FileVersion"), std::wstring(L"1, 0, 0, 8"), "FileVersion");
    check.Equal(VersionString(info, L"ProductVersion"), std::wstring(L"1, 0, 0, 8"), "ProductVersion");
    check.Equal(VersionString(info, L"InternalName"), std::wstring(L"NewMondrel.exe"), "InternalName");
    check.Equal(VersionString(info, L"OriginalFilename"), std::wstring(L"NewMondrel.exe"), "OriginalFilename");
    check.Equal(VersionString(info, L"LegalCopyright"), std::wstring(L"Copyright (c) 2026 The Mondrel developers"),
                "LegalCopyright, as LICENSE says");

    WORD* translation = nullptr;
    VerQueryValueW(info.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation), &length);
    // Four bytes are exactly one pair of language and code page; a second pair would make it 8.
    check.That(translation != nullptr && length == 4 && translation[0] == 0x0409 && translation[1] == 1252,
               "translation U.S. English, code page 1252");
}

}  // namespace

void CheckResources(const std::wstring& executable) {
    // Mapped as a data file, the executable's code does not run, yet the handle serves the
    // resource functions.
    HMODULE module = LoadLibraryExW(executable.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (!check.That(module != nullptr, "the executable's resources can be read")) return;
    CheckDialogTemplate(module);
    CheckIcon(module);
    CheckManifest(module);
    // The path goes along because the version functions open the file by name, not by module
    // handle.
    CheckVersion(module, executable);
    FreeLibrary(module);
}
