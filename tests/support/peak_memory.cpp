/*
 * Reads and resets the kernel's record of peak resident memory through /proc.
 */
#include "support/peak_memory.h"

#include "platform/files/files.h"

#include <QString>

namespace vendora {

qint64 peakMemory(qint64 pid)
{
    const QString process = pid == 0 ? QStringLiteral("self") : QString::number(pid);
    const QByteArray status =
        readFile(QStringLiteral("/proc/%1/status").arg(process)).value_or(QByteArray());
    for (const QByteArray& line : status.split('\n')) {
        if (line.startsWith("VmHWM:")) {
            // The kernel reports kibibytes: "VmHWM:  2048 kB" loses its label and blanks, leaving
            // 2048, and gives 2097152 bytes.
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
        }
    }
    return 0;
}

void resetPeakMemory()
{
    writeFile(QStringLiteral("/proc/self/clear_refs"), "5");
}

} // namespace vendora
