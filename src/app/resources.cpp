#include "app/resources.h"

#include <QPixmap>

// The resources live in this static library; make sure they are registered before first use.
static void InitResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(cardwright);
        return true;
    }();
    (void)done;
}

QCursor TopLeftCursor()
{
    InitResources();
    const QPixmap picture(QStringLiteral(":/TOPLEFT_CURSOR.png"));
    if (picture.isNull())
        return QCursor(Qt::ArrowCursor);
    return QCursor(picture, 0, 0);
}

QIcon ProgramIcon()
{
    InitResources();
    return QIcon(QStringLiteral(":/ICON_1.png"));
}
