#pragma once

#include <QIcon>
#include <QImage>
#include <QString>
#include <map>

namespace mondrel::qtshell {

// The images of a Windows icon file that make an icon: the deepest image of
// each size, where the file holds it, and those images read ahead.
struct IcoFileImages {
    struct Entry {
        int index;
        int depth;
    };
    QString path;
    std::map<int, Entry> deepest;  // by side
    std::map<int, QImage> readAhead;  // by side
};

// Reads the directory of the icon file and the deepest image of each size.
// It makes no pixmaps, so it may run on a thread of its own.
IcoFileImages ReadIcoFileImages(const QString& path);

// The icon of those images. It keeps none of its pictures: each image read
// ahead is handed out once, and any picture asked for after that is read
// from the file again.
QIcon IconFromIcoFile(IcoFileImages images);

}  // namespace mondrel::qtshell
