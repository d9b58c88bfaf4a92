#pragma once

#include "core/helpers/packed_text.h"
#include "core/helpers/shared_text.h"

#include <QExplicitlySharedDataPointer>
#include <QSharedData>
#include <QString>

#include <optional>

namespace vendora {

/// What an article shares with many others: where it is filed, its brand, its sale unit and its
/// variants. The catalogue holds each different set once, and its articles point to it.
struct ArticleTraits : QSharedData {
    SharedText familia;
    SharedText SubFamilia;
    SharedText cod_proveidor;
    std::optional<SharedText> idcategoria; ///< ";code;code;"; unset passes every category filter
    SharedText marca;
    SharedText tag;
    SharedText descMarca;
    SharedText unidadmedida; ///< the sale unit
    SharedText descripcion;  ///< of that unit
    SharedText variante1;
    SharedText variante2;
    SharedText CampoLibre1;
};

/// An article's traits, read like a plain record; an article without any has empty ones.
class SharedTraits {
public:
    SharedTraits() = default;
    // NOLINTNEXTLINE(google-explicit-constructor): a record's field takes its traits as they are
    SharedTraits(ArticleTraits traits) : m_traits(new ArticleTraits(std::move(traits))) {}

    const ArticleTraits& operator*() const { return m_traits ? *m_traits : none(); }
    const ArticleTraits* operator->() const { return &**this; }

    /// Whether both point to one set, as the articles of one catalogue load with the same traits
    /// do.
    bool isSameAs(const SharedTraits& other) const { return m_traits == other.m_traits; }

private:
    static const ArticleTraits& none()
    {
        static const ArticleTraits empty;
        return empty;
    }

    QExplicitlySharedDataPointer<ArticleTraits> m_traits;
};

/// One article of the cached catalogue. A null column reads as "" or 0 unless it is optional here.
/// The barcode and the long description, which only a search reads, stay in the database.
struct articleCataleg {
    PackedText codic_article;
    PackedText desc_article;
    double cant_defecto = 0;
    double existencias = 0;
    SharedTraits traits;
    SharedText favorito; ///< the favourites list that holds the article
    int habitual = 0;
};

/// A row of `LINPROMOCIONES`, whether it tells what to buy or what is given.
struct PromotionLine {
    QString CODIC_ARTICLE;
    QString CODIGO;
    double CANTIDAD = 0;
    QString descripcio;
};

/// A row of `CAPPROMOCIONES`.
struct PromotionHeader {
    QString CODIGO;
    QString FECHA_INICIO;
    QString FECHA_FINAL;
};

} // namespace vendora
