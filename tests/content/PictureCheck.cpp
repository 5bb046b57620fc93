// quandril-picture-check FILE: exit status 1 when the picture is blank, that
// is, every pixel has the same colour (a cleared or never drawn graphics).
#include <QImage>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: quandril-picture-check FILE\n";
        return 2;
    }
    const QImage image(QString::fromLocal8Bit(argv[1]));
    if (image.isNull()) {
        std::cerr << "cannot read " << argv[1] << '\n';
        return 2;
    }
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != first) return 0;
    std::cerr << "blank picture: " << argv[1] << '\n';
    return 1;
}
