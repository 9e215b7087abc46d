/*
 * Gives the Japanese message for each file Problem; Failed, and any value outside the enumerators,
 * fall through to the general read-or-write error message.
 */
#include "files/ui/problem_text.h"

namespace files::ui {

QString problemText(Problem problem)
{
    switch (problem) {
    case Problem::NotFound: return QStringLiteral("ファイルがありません");
    case Problem::FolderMissing: return QStringLiteral("保存先のフォルダーがありません");
    case Problem::NoPermission: return QStringLiteral("アクセス権がありません");
    case Problem::NotRegularFile: return QStringLiteral("通常のファイルではありません");
    case Problem::TooLarge: return QStringLiteral("ファイルが大きすぎます");
    case Problem::DiskFull: return QStringLiteral("ディスクの空き容量が足りません");
    case Problem::Failed: break;
    }
    return QStringLiteral("読み書き中にエラーが発生しました");
}

}  // namespace files::ui
