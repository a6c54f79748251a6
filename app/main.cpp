#include "TForm1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KIVORA_2"));
    kivora::app::TForm1 Form1;
    return QApplication::exec();
}
