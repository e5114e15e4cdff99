// What the workspace needs of the project archive worker to save a project as an archive.
#pragma once

#include <QString>

struct ProjectConfig;

class IProjectExporter
{
public:
    // What the export reported; reported stays false when it reported nothing.
    struct Result
    {
        bool reported = false;
        QString text;
        bool success = false;
    };

    virtual ~IProjectExporter() = default;
    // Writes the project and its files, pulled from the sensor, into the encrypted archive at path; returns when
    // done, events running meanwhile.
    virtual Result exportOne(const ProjectConfig &project, const QString &path) = 0;
};
