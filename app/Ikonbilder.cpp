// A build tool: draws the menu entry's SVG icon at the sizes given, through Qt's SVG image
// plugin, and writes the pixels as a C++ source, so that the program shows its icon
// without loading that plugin or decoding an image when it starts.
//   ikonbilder IKON.svg UT.cpp STORLEK...
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTextStream>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList argument = QCoreApplication::arguments();
    if (argument.size() < 4) {
        std::fprintf(stderr, "usage: ikonbilder IKON.svg UT.cpp STORLEK...\n");
        return 2;
    }
    QString kallkod;
    QTextStream ut(&kallkod);
    ut << "// Made by ikonbilder from " << argument.at(1).section(QLatin1Char('/'), -1) << "; do not edit.\n"
       << "#include \"app/Programikon.h\"\n\nnamespace dim {\nnamespace {\n";
    QStringList bilder;
    for (qsizetype i = 3; i < argument.size(); ++i) {
        bool tal = false;
        const int storlek = argument.at(i).toInt(&tal);
        if (!tal || storlek <= 0 || storlek > 1024) {
            std::fprintf(stderr, "ikonbilder: no size: %s\n", qPrintable(argument.at(i)));
            return 2;
        }
        QImageReader lasare(argument.at(1), "svg");
        lasare.setScaledSize(QSize(storlek, storlek));
        const QImage bild = lasare.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (bild.isNull()) {
            std::fprintf(stderr, "ikonbilder: %s: %s\n", qPrintable(argument.at(1)), qPrintable(lasare.errorString()));
            return 1;
        }
        ut << "const unsigned int Bild" << storlek << "[] = {";
        for (int y = 0; y < storlek; ++y) {
            const auto* rad = reinterpret_cast<const QRgb*>(bild.constScanLine(y));
            for (int x = 0; x < storlek; ++x)
                ut << (x % 8 ? " " : "\n    ") << "0x" << Qt::hex << rad[x] << Qt::dec << "u,";
        }
        ut << "\n};\n";
        bilder << QStringLiteral("{%1, Bild%1}").arg(storlek);
    }
    ut << "\n}  // namespace\n\nconst Ikonbild Ikonbilder[] = {" << bilder.join(QStringLiteral(", ")) << "};\n"
       << "const int Antal_Ikonbilder = " << bilder.size() << ";\n\n}  // namespace dim\n";
    ut.flush();
    QFile fil(argument.at(2));
    if (!fil.open(QIODevice::WriteOnly) || fil.write(kallkod.toUtf8()) != kallkod.toUtf8().size()) {
        std::fprintf(stderr, "ikonbilder: cannot write %s\n", qPrintable(argument.at(2)));
        return 1;
    }
    return 0;
}
