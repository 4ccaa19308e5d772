/*
 * Wraps QSaveFile so the target is replaced only when both the callback and the commit succeed.
 */
#include "raster/WholeFileWrite.h"

#include <QSaveFile>

QString writeWholeFile(const QString& path, const std::function<bool(QIODevice&)>& write)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (!write(file)) {
        // The error text is read before cancelWriting.
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return QString();
}
