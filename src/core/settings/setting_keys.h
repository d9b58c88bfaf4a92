/*
 * Lists the keys that an edition file may hold, each with a pointer to the member of `Settings`
 * that it fills. `findKey` looks a name up here, and the type of the pointer then decides which
 * `assign` overload checks and stores the value. The table holds no values itself, so it serves
 * whichever `Settings` object is being filled. A key without an entry makes the load fail, so a
 * misspelt one does not go unnoticed.
 */
#pragma once

#include "core/settings/settings.h"

#include <array>
#include <string_view>
#include <variant>

namespace vendora {

/// A key of an edition file and the setting that it fills.
struct SettingKey {
    // Compared exactly, so `decpreus` does not find `DecPreus`. The view does not own its text,
    // which has to last as long as the table; string literals do.
    std::string_view name;
    // One alternative for each type of setting, matched by an `assign` overload in edition.cpp; a
    // member of another type does not compile in the table until both are added. The types also
    // keep the rules apart: `FtpPort` is an optional int and refuses 0, while `diasEntrega` is a
    // plain int and takes it.
    std::variant<QString Settings::*, bool Settings::*, int Settings::*, double Settings::*,
                 QColor Settings::*, CatalogueLayout Settings::*, std::optional<int> Settings::*>
        member;
};

// A new setting needs an entry here before a file can set it. `paginasEmpresa` and the bounds from
// `FtpTimeout` to `maxSqlLinesDiskMB` have none, so a file that names one is refused with "unknown
// key". Names must be unique, as `findKey` stops at the first match; otherwise the order has no
// effect. For example, `DecPreus = 3` finds an int member and stores 3, while `DecPreus = "3"`
// ends the load with "DecPreus: expected a whole number, 0 or more" after the path.
inline constexpr auto kSettingKeys = std::to_array<SettingKey>({
    {"URL", &Settings::URL},
    {"FtpHost", &Settings::FtpHost},
    {"FtpUser", &Settings::FtpUser},
    {"FtpPass", &Settings::FtpPass},
    {"FtpFolder", &Settings::FtpFolder},
    {"FtpPort", &Settings::FtpPort},
    {"FtpHostExento", &Settings::FtpHostExento},
    {"FtpSSL", &Settings::FtpSSL},
    {"DataSSL", &Settings::DataSSL},
    {"trustedRoots", &Settings::trustedRoots},
    {"HostKvController", &Settings::HostKvController},
    {"dateinit", &Settings::dateinit},
    {"claveArchivos", &Settings::claveArchivos},
    {"urlCheckInternet", &Settings::urlCheckInternet},
    {"pushSenderId", &Settings::pushSenderId},
    {"nomEmpresa", &Settings::nomEmpresa},
    {"logoEmpresa", &Settings::logoEmpresa},
    {"ColorBarra", &Settings::ColorBarra},
    {"ColorSelection", &Settings::ColorSelection},
    {"ColorAuxiliar1", &Settings::ColorAuxiliar1},
    {"ubicacion", &Settings::ubicacion},
    {"URLfacebook", &Settings::URLfacebook},
    {"URLtwitter", &Settings::URLtwitter},
    {"URLyoutube", &Settings::URLyoutube},
    {"URLinstagram", &Settings::URLinstagram},
    {"URLlinkedin", &Settings::URLlinkedin},
    {"URLmanual", &Settings::URLmanual},
    {"URLcatalogo", &Settings::URLcatalogo},
    {"emailNewsLetter", &Settings::emailNewsLetter},
    {"Identification", &Settings::Identification},
    {"Registration", &Settings::Registration},
    {"B2C", &Settings::B2C},
    {"canviPassword", &Settings::canviPassword},
    {"ShowHistorico", &Settings::ShowHistorico},
    {"ShowPagos", &Settings::ShowPagos},
    {"ShowConsultas", &Settings::ShowConsultas},
    {"ShowContacto", &Settings::ShowContacto},
    {"ShowCopyLastDoc", &Settings::ShowCopyLastDoc},
    {"MenuToSearch", &Settings::MenuToSearch},
    {"QRScanner", &Settings::QRScanner},
    {"showMarcas", &Settings::showMarcas},
    {"tipusCategoria", &Settings::tipusCategoria},
    {"shareInfo", &Settings::shareInfo},
    {"emailObligatorio", &Settings::emailObligatorio},
    {"empresaObligatorio", &Settings::empresaObligatorio},
    {"nombreObligatorio", &Settings::nombreObligatorio},
    {"nifObligatorio", &Settings::nifObligatorio},
    {"telefonoObligatorio", &Settings::telefonoObligatorio},
    {"domicilioObligatorio", &Settings::domicilioObligatorio},
    {"localidadObligatorio", &Settings::localidadObligatorio},
    {"cpObligatorio", &Settings::cpObligatorio},
    {"provinciaObligatorio", &Settings::provinciaObligatorio},
    {"TipoCatalogo", &Settings::TipoCatalogo},
    {"showPreus", &Settings::showPreus},
    {"TipoStock", &Settings::TipoStock},
    {"UnidadesMedida", &Settings::UnidadesMedida},
    {"conVariantes", &Settings::conVariantes},
    {"marcarHabituales", &Settings::marcarHabituales},
    {"preuNetPP", &Settings::preuNetPP},
    {"DecCantitats", &Settings::DecCantitats},
    {"DecPreus", &Settings::DecPreus},
    {"DecDtos", &Settings::DecDtos},
    {"bloquearVentaSinStock", &Settings::bloquearVentaSinStock},
    {"bloquearVentaImporteMinimo", &Settings::bloquearVentaImporteMinimo},
    {"bloquearMultiplos", &Settings::bloquearMultiplos},
    {"txtNoMultiplo", &Settings::txtNoMultiplo},
    {"txtClienteBloqueado", &Settings::txtClienteBloqueado},
    {"ImporteParaDescuento", &Settings::ImporteParaDescuento},
    {"DescuentoAplicado", &Settings::DescuentoAplicado},
    {"RevisarStockOnline", &Settings::RevisarStockOnline},
    {"FormPreGuardar", &Settings::FormPreGuardar},
    {"selEntrega", &Settings::selEntrega},
    {"diasEntrega", &Settings::diasEntrega},
    {"dataEntrega", &Settings::dataEntrega},
    {"editEntrega", &Settings::editEntrega},
    {"configurarDirecciones", &Settings::configurarDirecciones},
    {"editObservacions", &Settings::editObservacions},
    {"VALES", &Settings::VALES},
    {"PagoTPVPedido", &Settings::PagoTPVPedido},
    {"PagoTPVCobros", &Settings::PagoTPVCobros},
    {"urlTPV", &Settings::urlTPV},
    {"urlTPVDefecto", &Settings::urlTPVDefecto},
    {"FUC", &Settings::FUC},
    {"terminalTPV", &Settings::terminalTPV},
    {"claveTPV", &Settings::claveTPV},
    {"FUCPruebas", &Settings::FUCPruebas},
    {"claveTPVPruebas", &Settings::claveTPVPruebas},
});

} // namespace vendora
