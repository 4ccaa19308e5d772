// Figures of start-up with a thousand installed fonts: the whole start-up, and opening the
// font list (the pop-up drawn with the entries in sight) at a new scroll place each time.

#include "Figures.h"

#include "document/AppState.h"
#include "options/frmControls.h"
#include "options/frmFonts.h"
#include "platform/FontCatalogue.h"
#include "platform/QtPlatform.h"
#include "shell/Startup.h"
#include "shell/frmMain.h"
#include "shell/frmSplash.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>

#include <memory>

namespace {

constexpr int kFontCount = 1000;

class ThousandFonts : public FontCatalogue {
public:
    QStringList families() const override
    {
        QStringList names;
        for (int i = 0; i < kFontCount; ++i)
            names << QStringLiteral("Bench Family %1").arg(i);
        return names;
    }
};

// A program folder with an empty Filters folder and an empty swatch file.
struct BenchFolder {
    BenchFolder()
    {
        QDir(dir.path()).mkpath(QStringLiteral("filters"));
        QDir(dir.path()).mkpath(QStringLiteral("swatches"));
        QFile swatches(dir.filePath(QStringLiteral("swatches/Default.swt")));
        (void)swatches.open(QIODevice::WriteOnly);
        swatches.write("\r\n");
    }
    QTemporaryDir dir;
};

struct StartedProgram {
    explicit StartedProgram(const QString& folder) : qt(folder)
    {
        Platform platform = qt.platform();
        platform.fonts = &fonts;
        main = std::make_unique<frmMain>(state, platform);
        RunStartup(*new frmSplash, *main);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    ThousandFonts fonts;
    QtPlatform qt;
    AppState state;
    std::unique_ptr<frmMain> main;
};

void startup(benchmark::State& state)
{
    const BenchFolder folder;
    for (auto _ : state) {
        StartedProgram program(folder.dir.path());
        benchmark::DoNotOptimize(program.main.get());
        state.PauseTiming();
        program.main.reset();
        state.ResumeTiming();
    }
}

void openFontList(benchmark::State& state)
{
    const BenchFolder folder;
    StartedProgram program(folder.dir.path());
    frmControls& controls = program.main->controls();
    frmFonts& fonts = program.main->fonts();
    QScrollBar& bar = fonts.VScroll1();
    int place = 0;
    for (auto _ : state) {
        // Each opening shows entries not drawn before.
        place = (place + bar.pageStep() * 3) % (bar.maximum() + 1);
        bar.setValue(place);
        controls.ShowHideFonts();
        benchmark::DoNotOptimize(fonts.grab());
        controls.ShowHideFonts();
    }
}

} // namespace

void addFontFigures(Figures& figures)
{
    figures.add("startup_1000_fonts", startup);
    figures.add("font_list_open_1000_fonts", openFontList);
}
