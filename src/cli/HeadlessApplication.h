#pragma once
// The Qt application of the commands that paint pages or pictures: fonts are measured
// and pictures drawn without a screen, on the offscreen platform unless the caller set one.

#include <QGuiApplication>
#include <QtGlobal>

namespace lumivar {

class HeadlessApplication {
public:
    HeadlessApplication() = default;
    HeadlessApplication(const HeadlessApplication&) = delete;
    HeadlessApplication& operator=(const HeadlessApplication&) = delete;

private:
    static bool ChooseOffscreen()
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return true;
    }

    // Declared before the application, so the platform is chosen before it starts.
    bool m_platformChosen = ChooseOffscreen();
    int m_argc = 1;
    char m_name[12] = "lumivar-cli";
    char* m_argv[2] = {m_name, nullptr};
    QGuiApplication m_app{m_argc, m_argv};
};

} // namespace lumivar
