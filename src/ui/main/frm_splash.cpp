/*
 * Shows a frameless start window holding one picture, then hands over to the main window through a
 * callback. The constructor sets the picture, fixes the size in twips, centres the window on the
 * primary screen and starts a single-shot 2000 ms timer. Both the timer and a mouse press on the
 * picture label lead to Finish. Finish uses finished_ so the callback runs at most once.
 * StartPicture falls back to a painted title picture when the language's file cannot be loaded.
 */
#include "ui/main/frm_splash.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

#include "core/app.h"
#include "platform/prompts.h"
#include "ui/common/twips.h"

namespace kt::ui {
namespace {

constexpr int kWidthTwips = 9810;
constexpr int kHeightTwips = 6870;

QPixmap DrawnTitlePicture(int langIndex, QSize size) {
    QPixmap picture(size);
    // Dark blue fill. The title is bold at an eighth of the height, bottom-aligned in the upper
    // half, and the subtitle is a eighteenth of the height, a twentieth below the middle. For a
    // 460 px height: title 57 px, subtitle 25 px, subtitle top at 253 px.
    picture.fill(QColor(0, 51, 102));
    QPainter p(&picture);
    p.setPen(Qt::white);
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(size.height() / 8);
    p.setFont(font);
    const QRect upper(0, 0, size.width(), size.height() / 2);
    p.drawText(upper, Qt::AlignHCenter | Qt::AlignBottom,
               QString::fromUtf8(platform::kProgramTitle.data(),
                                 static_cast<int>(platform::kProgramTitle.size())));
    font.setBold(false);
    font.setPixelSize(size.height() / 18);
    p.setFont(font);
    const QString subtitle = langIndex == 2 ? QString::fromUtf8("KT-38W 双频车载电台写频软件")
                                            : QString("KT-38W dual-band mobile radio programming software");
    p.drawText(QRect(0, size.height() / 2 + size.height() / 20, size.width(), size.height() / 4),
               Qt::AlignHCenter | Qt::AlignTop, subtitle);
    return picture;
}

}  // namespace

frmSplash::frmSplash(const App& app, std::function<void()> showMain, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::Tool),
      showMain_(std::move(showMain)) {
    setObjectName("frmSplash");
    // close() then only hides the widget; the object and its timer stay alive for their owner.
    setAttribute(Qt::WA_DeleteOnClose, false);
    picLogo = new QLabel(this);
    picLogo->setObjectName("picLogo");
    picLogo->installEventFilter(this);

    // Load: the picture, then the timer.
    const QPixmap picture = StartPicture(app);
    picLogo->setPixmap(picture);
    // The window size below does not follow the picture, so a larger picture is cut off and a
    // smaller one leaves a margin.
    picLogo->resize(picture.size());  // the picture box sizes itself to its picture
    setFixedSize(TwipsToPixelsX(kWidthTwips), TwipsToPixelsY(kHeightTwips));
    // Without a primary screen the window keeps its default position.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    Timer1.setObjectName("Timer1");
    Timer1.setSingleShot(true);
    Timer1.setInterval(2000);
    connect(&Timer1, &QTimer::timeout, this, &frmSplash::Finish);
    Timer1.start();
}

QPixmap frmSplash::StartPicture(const App& app) {
    // Only language index 2 selects the C file; every other index selects the E file.
    const char* name = app.texts.gLangIndex == 2 ? "StartC.jpg" : "StartE.jpg";
    QPixmap picture;
    if (picture.load(QString::fromStdString((app.paths.programDir / name).string())))
        return picture;
    return DrawnTitlePicture(app.texts.gLangIndex,
                             QSize(TwipsToPixelsX(kWidthTwips), TwipsToPixelsY(kHeightTwips)));
}

bool frmSplash::eventFilter(QObject* watched, QEvent* event) {
    if (watched == picLogo && event->type() == QEvent::MouseButtonPress) Finish();
    // The press is passed on after Finish, so the label still handles it normally.
    return QWidget::eventFilter(watched, event);
}

void frmSplash::Finish() {
    // Stopping first keeps a pending timeout from firing after a click. finished_ also guards a
    // timeout that was already queued.
    Timer1.stop();
    if (finished_) return;
    finished_ = true;
    close();
    // The window is hidden before the main window is shown.
    if (showMain_) showMain_();
}

}  // namespace kt::ui
