#pragma once

#include <cstdio>
#include <string>

// A small tally of named checks for the UI tests, which run as one Windows
// program under Wine: each check prints when it fails, and the closing line
// reads "N passed, N failed".
class Checks {
public:
    bool That(bool ok, const std::string& what) {
        if (ok) {
            ++m_passed;
        } else {
            ++m_failed;
            std::printf("FAILED: %s\n", what.c_str());
            std::fflush(stdout);
        }
        return ok;
    }

    template <class A, class B>
    bool Equal(const A& actual, const B& expected, const std::string& what) {
        const bool ok = actual == expected;
        if (!ok) {
            ++m_failed;
            std::printf("FAILED: %s: got '%s', expected '%s'\n", what.c_str(), Show(actual).c_str(),
                        Show(expected).c_str());
            std::fflush(stdout);
        } else {
            ++m_passed;
        }
        return ok;
    }

    void Section(const char* name) {
        std::printf("-- %s\n", name);
        std::fflush(stdout);
    }

    int Finish() const {
        std::printf("%d passed, %d failed\n", m_passed, m_failed);
        return m_failed == 0 ? 0 : 1;
    }

private:
    static std::string Show(const std::wstring& text) { return std::string(text.begin(), text.end()); }
    static std::string Show(const wchar_t* text) { return Show(std::wstring(text)); }
    static std::string Show(const std::string& text) { return text; }
    static std::string Show(const char* text) { return text; }
    template <class T>
    static std::string Show(const T& value) {
        return std::to_string(value);
    }

    int m_passed = 0;
    int m_failed = 0;
};
