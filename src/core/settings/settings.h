#pragma once

#include <QColor>
#include <QString>

#include <optional>

namespace vendora {

enum class CatalogueLayout { List = 1, ImageGrid = 2, Replenishment = 3 };

/// The bytes of a setting given in megabytes.
constexpr qint64 mebibytes(int count)
{
    return qint64{count} * 1024 * 1024;
}

/// The settings of one wholesaler's edition, named as the keys of its file in `editions/`, which
/// explains each. `ReadParametros` overrides some from the local database.
struct Settings {
    // Back-office link.
    QString URL;
    QString FtpHost;
    QString FtpUser;
    QString FtpPass; ///< secret
    QString FtpFolder;
    std::optional<int> FtpPort;
    QString FtpHostExento;
    bool FtpSSL = false;
    bool DataSSL = false;
    QString trustedRoots;
    QString HostKvController;
    QString dateinit;
    QString claveArchivos; ///< secret
    QString urlCheckInternet;
    QString pushSenderId;

    // Company, look and links.
    QString nomEmpresa;
    QString logoEmpresa;
    QString paginasEmpresa; ///< the folder of the company's pages among the resources; ends in "/"
    QColor ColorBarra;
    QColor ColorSelection;
    QColor ColorAuxiliar1;
    QString ubicacion;
    QString URLfacebook;
    QString URLtwitter;
    QString URLyoutube;
    QString URLinstagram;
    QString URLlinkedin;
    QString URLmanual;
    QString URLcatalogo;
    QString emailNewsLetter;

    // Access and features.
    bool Identification = false;
    bool Registration = false;
    bool B2C = false;
    bool canviPassword = false;
    bool ShowHistorico = false;
    bool ShowPagos = false;
    bool ShowConsultas = false;
    bool ShowContacto = false;
    bool ShowCopyLastDoc = false;
    bool MenuToSearch = false;
    bool QRScanner = false;
    bool showMarcas = false;
    int tipusCategoria = 0;
    bool shareInfo = false;

    // Required registration fields.
    bool emailObligatorio = false;
    bool empresaObligatorio = false;
    bool nombreObligatorio = false;
    bool nifObligatorio = false;
    bool telefonoObligatorio = false;
    bool domicilioObligatorio = false;
    bool localidadObligatorio = false;
    bool cpObligatorio = false;
    bool provinciaObligatorio = false;

    // Catalogue, prices and numbers.
    CatalogueLayout TipoCatalogo = CatalogueLayout::ImageGrid;
    bool showPreus = false;
    QString TipoStock;
    bool UnidadesMedida = false;
    bool conVariantes = false;
    bool marcarHabituales = false;
    bool preuNetPP = false;
    int DecCantitats = 2;
    int DecPreus = 2;
    int DecDtos = 2;

    // Ordering and delivery.
    bool bloquearVentaSinStock = false;
    double bloquearVentaImporteMinimo = 0;
    bool bloquearMultiplos = false;
    QString txtNoMultiplo;
    QString txtClienteBloqueado;
    double ImporteParaDescuento = 0;
    double DescuentoAplicado = 0;
    bool RevisarStockOnline = false;
    QString FormPreGuardar;
    bool selEntrega = false;
    int diasEntrega = 0;
    QString dataEntrega;
    bool editEntrega = false;
    bool configurarDirecciones = false;
    bool editObservacions = false;
    bool VALES = false;

    // Card payment.
    bool PagoTPVPedido = false;
    bool PagoTPVCobros = false;
    QString urlTPV;
    QString urlTPVDefecto;
    QString FUC;
    QString terminalTPV;
    QString claveTPV; ///< secret
    QString FUCPruebas;
    QString claveTPVPruebas; ///< secret

    // Bounds on what servers send, far above what a catalogue of 100,000 articles needs. A larger
    // or slower answer fails like a broken one.
    int FtpTimeout = 60;         ///< seconds of each FTP wait, and of each step of least progress
    int SqlLinesTimeout = 60;    ///< seconds that fetching the SQL-lines file may take in all
    int maxSyncArchiveMB = 1024; ///< the downloaded sync archive
    int maxImageArchiveMB = 512; ///< each downloaded archive of pictures
    int maxExtractedMB = 4096;   ///< what the entries of one archive make together
    int maxSqlLinesMB = 256;     ///< the SQL-lines file
    int maxWebFileMB = 512;      ///< each picture, video or document from the web server
    // The same for running the SQL-lines file, wherever it came from.
    int SqlLinesRunTimeout = 60;   ///< seconds that running it may take
    int maxSqlLinesMemoryMB = 128; ///< what SQLite's memory may grow by meanwhile
    int maxSqlLinesDiskMB = 1024;  ///< what the database may grow by

    // A few behaviours belong to one wholesaler.
    bool isValdoriaFogones() const { return nomEmpresa == u"Valdoria Fogones"; }
    bool isDunor() const { return nomEmpresa == u"Dunor"; }
    bool isObradorNiveo() const { return nomEmpresa == u"Obrador Niveo"; }
};

} // namespace vendora
