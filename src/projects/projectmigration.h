// Conversion of projects exported by older sensors: tool numbers, masks and the project version rule.
#pragma once

#include <QString>

struct ProjectConfig;

namespace ProjectMigration {

// Compares two project versions by their dot-separated numbers, a missing number counting as 0 ("2" equals
// "2.0.0", "10.0" is above "2.0"). An empty version is below every other; a version that does not begin
// with a digit is compared as text. Returns <0, 0 or >0.
int compareVersions(const QString &a, const QString &b);

// The current number of a tool type of the first sensor family; a type without a pair keeps its number.
int currentToolType(int oldType);

// Converts a project exported by a device of version deviceVersion, in place, before it is checked and
// uploaded. Masks are written as files into the archived template folders below extractionFolder (folders
// named by the archived project's plain uuid). Returns the notes for the user, joined by "\n".
QString importFromDeviceVersion(ProjectConfig &project, const QString &deviceVersion, const QString &extractionFolder,
                                const QString &archivedUuid);

// The version prefix of the first sensor family.
extern const char *const OldFamilyPrefix;

} // namespace ProjectMigration
