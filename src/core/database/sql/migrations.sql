-- Run in this order on the local database at every start, and on every sync database before its
-- import. There is no schema version: a statement with nothing left to do fails and is ignored.
-- Only ever append to this list, since the order in which columns are added is part of the format.
--
-- A statement ends with a semicolon at the end of a line, and a comment takes a whole line.

ALTER TABLE articles ADD COLUMN dto float;
ALTER TABLE articles ADD COLUMN preunet float;
ALTER TABLE capdocs ADD COLUMN entrega DATETIME;
ALTER TABLE configuration ADD COLUMN bloc_recibospendientes int;
ALTER TABLE capventa ADD COLUMN fecha_envio datetime;
ALTER TABLE DireccionEnvioClients ADD COLUMN observacions nvarchar(100);
ALTER TABLE capdocs ADD COLUMN nom_entrega nvarchar(100);
ALTER TABLE capdocs ADD COLUMN fechavto datetime;
ALTER TABLE capdocs ADD COLUMN domicili nvarchar(50);
ALTER TABLE capdocs ADD COLUMN ciutat nvarchar(50);
ALTER TABLE capdocs ADD COLUMN cp nvarchar(50);
ALTER TABLE capdocs ADD COLUMN provincia nvarchar(50);
ALTER TABLE capdocs ADD COLUMN telefon nvarchar(50);
ALTER TABLE CapCobros ADD COLUMN estado nvarchar(10);
ALTER TABLE lindocs ADD COLUMN concepto nvarchar(50);

-- Favourites lists, one row per name and user.
CREATE TABLE IF NOT EXISTS CAPFAVORITOS (
    id int IDENTITY (1,1) PRIMARY KEY,
    NOM nvarchar(50)
);

-- Texts (unused).
CREATE TABLE IF NOT EXISTS TEXTOS (
    id int IDENTITY (1,1) PRIMARY KEY,
    TEXTO nvarchar(100)
);

-- Entries of the home screen's carousel.
CREATE TABLE IF NOT EXISTS HIGHLIGHTS (
    id int IDENTITY (1,1) PRIMARY KEY,
    NOM nvarchar(50),
    TIPO nvarchar(2),
    CODIGO nvarchar(50)
);

-- Featured tiles of the home screen.
CREATE TABLE IF NOT EXISTS DESTACADOS (
    id int IDENTITY (1,1) PRIMARY KEY,
    NOM nvarchar(50),
    TIPO nvarchar(2),
    CODIGO nvarchar(50)
);

-- The category tree.
CREATE TABLE IF NOT EXISTS Categorias (
    id int IDENTITY (1,1) PRIMARY KEY,
    codigo nvarchar(20),
    descripcion nvarchar(50),
    titulo nvarchar(20),
    proviene nvarchar(20)
);
ALTER TABLE Categorias ADD COLUMN principal bit;

ALTER TABLE articles ADD COLUMN idcategoria nvarchar(110);

-- The articles of the favourites lists.
CREATE TABLE IF NOT EXISTS FAVORITOS (
    id int IDENTITY (1,1) PRIMARY KEY,
    CODIC_ARTICLE nvarchar(20),
    DESC_ARTICLE nvarchar(50)
);
ALTER TABLE FAVORITOS ADD COLUMN codi nvarchar(50);
DELETE FROM FAVORITOS WHERE codi IS NULL;

-- Usage sessions that wait to be uploaded.
CREATE TABLE IF NOT EXISTS USER_SESSIONS (
    ID int PRIMARY KEY,
    USUARIO NVARCHAR(20),
    FECHA DATETIME,
    INICIOCONEXION DATETIME,
    VENTASN BIT,
    TIEMPOCONEXION INT
);
CREATE INDEX IF NOT EXISTS USER_SESSIONS1 ON USER_SESSIONS (ID);

-- Usage events that wait to be uploaded.
CREATE TABLE IF NOT EXISTS USER_STATS (
    ID int IDENTITY (1,1) PRIMARY KEY,
    USUARIO NVARCHAR(20),
    SESSION INT,
    FECHA DATETIME,
    HORA DATETIME,
    VENTASN BIT,
    ARTICULO NVARCHAR(20)
);

-- Commercial documents offered for download.
CREATE TABLE DOCUMENTOSCOMERCIALES (
    CODIGO int PRIMARY KEY,
    NOMBRE nvarchar(100),
    DESCRIPCION nvarchar(50),
    ESTADO BIT,
    DESDE DATETIME,
    HASTA DATETIME,
    FICHERO nvarchar(500),
    IMPORT BIT,
    REFERENCIA nvarchar(50),
    RUTA nvarchar(500)
);

CREATE INDEX IF NOT EXISTS USER_STATS1 ON USER_STATS (SESSION);
ALTER TABLE tarixprodu ADD COLUMN cant_maxima float;
ALTER TABLE USER_STATS ADD COLUMN TIPO NVARCHAR(3);
ALTER TABLE USER_STATS ADD COLUMN CODIGO NVARCHAR(20);
ALTER TABLE FAVORITOS ADD COLUMN usuario nvarchar(20);
ALTER TABLE CAPFAVORITOS ADD COLUMN usuario nvarchar(20);
ALTER TABLE Categorias ADD COLUMN COLOR nvarchar(20);
UPDATE Categorias SET COLOR = '18;187;184' WHERE COLOR IS NULL;
ALTER TABLE DESTACADOS ADD COLUMN DESCRIPCION nvarchar(20);
ALTER TABLE HIGHLIGHTS ADD COLUMN DESCRIPCION nvarchar(20);
ALTER TABLE linventa ADD COLUMN dVARIANTE1 nvarchar(50);
ALTER TABLE LinVentaTemp ADD COLUMN dVARIANTE1 nvarchar(50);
ALTER TABLE lindocs ADD COLUMN dVARIANTE1 nvarchar(50);
ALTER TABLE linventa ADD COLUMN dVARIANTE2 nvarchar(50);
ALTER TABLE LinVentaTemp ADD COLUMN dVARIANTE2 nvarchar(50);
ALTER TABLE lindocs ADD COLUMN dVARIANTE2 nvarchar(50);
ALTER TABLE lindocs ADD COLUMN VARIANTE1 nvarchar(50);
ALTER TABLE lindocs ADD COLUMN VARIANTE2 nvarchar(50);
ALTER TABLE clients ADD COLUMN iban nvarchar(50);
ALTER TABLE clients ADD COLUMN email2 nvarchar(50);
ALTER TABLE clients ADD COLUMN CampoLibre5 nvarchar(50);
ALTER TABLE clients ADD COLUMN CampoLibre6 nvarchar(50);
ALTER TABLE clients ADD COLUMN CampoLibre7 nvarchar(50);
ALTER TABLE clients ADD COLUMN CampoLibre8 nvarchar(50);
ALTER TABLE clients ADD COLUMN CampoLibre9 nvarchar(50);
ALTER TABLE clients ADD COLUMN CampoLibre10 nvarchar(50);
ALTER TABLE articles ADD COLUMN CampoLibre5 nvarchar(50);
ALTER TABLE articles ADD COLUMN CampoLibre6 nvarchar(50);
ALTER TABLE articles ADD COLUMN CampoLibre7 nvarchar(50);
ALTER TABLE articles ADD COLUMN CampoLibre8 nvarchar(50);
ALTER TABLE articles ADD COLUMN CampoLibre9 nvarchar(50);
ALTER TABLE articles ADD COLUMN CampoLibre10 nvarchar(50);
ALTER TABLE linventa ADD COLUMN CampoLibre5 nvarchar(50);
ALTER TABLE linventa ADD COLUMN CampoLibre6 nvarchar(50);
ALTER TABLE linventa ADD COLUMN CampoLibre7 nvarchar(50);
ALTER TABLE linventa ADD COLUMN CampoLibre8 nvarchar(50);
ALTER TABLE linventa ADD COLUMN CampoLibre9 nvarchar(50);
ALTER TABLE linventa ADD COLUMN CampoLibre10 nvarchar(50);
ALTER TABLE LinVentaTemp ADD COLUMN CampoLibre5 nvarchar(50);
ALTER TABLE LinVentaTemp ADD COLUMN CampoLibre6 nvarchar(50);
ALTER TABLE LinVentaTemp ADD COLUMN CampoLibre7 nvarchar(50);
ALTER TABLE LinVentaTemp ADD COLUMN CampoLibre8 nvarchar(50);
ALTER TABLE LinVentaTemp ADD COLUMN CampoLibre9 nvarchar(50);
ALTER TABLE LinVentaTemp ADD COLUMN CampoLibre10 nvarchar(50);

-- Closing days of customers (imported, never read).
CREATE TABLE IF NOT EXISTS CLIENTS_INFO (
    CODIC_CLIENT NVARCHAR(20) PRIMARY KEY,
    CIERRELU BIT(20),
    CIERREMA BIT,
    CIERREMI BIT,
    CIERREJU BIT,
    CIERREVI BIT,
    CIERRESA BIT,
    CIERREDO BIT
);

ALTER TABLE configuration ADD COLUMN MostrarHistorico bit;
ALTER TABLE configuration ADD COLUMN MostrarRecibos bit;
ALTER TABLE configuration ADD COLUMN UsuariosFecha bit;
ALTER TABLE configuration ADD COLUMN UsuariosSinStock bit;
ALTER TABLE configuration ADD COLUMN ImportPedidos float;
ALTER TABLE configuration ADD COLUMN ImportDtoPedidos float;
ALTER TABLE configuration ADD COLUMN DtoPedidos float;
ALTER TABLE configuration ADD COLUMN TipoCatalogo nvarchar(20);
ALTER TABLE configuration ADD COLUMN TPV_Url nvarchar(500);
ALTER TABLE configuration ADD COLUMN TPV_Comercio nvarchar(50);
ALTER TABLE configuration ADD COLUMN TPV_Clave nvarchar(50);
ALTER TABLE configuration ADD COLUMN TPV_Terminal nvarchar(50);
ALTER TABLE configuration ADD COLUMN UrlFacebook nvarchar(500);
ALTER TABLE configuration ADD COLUMN UrlTwitter nvarchar(500);
ALTER TABLE configuration ADD COLUMN UrlYoutube nvarchar(500);
ALTER TABLE configuration ADD COLUMN UrlInstagram nvarchar(500);
ALTER TABLE configuration ADD COLUMN UrlLinkedin nvarchar(500);
ALTER TABLE configuration ADD COLUMN UrlCatalogo nvarchar(500);
ALTER TABLE configuration ADD COLUMN UrlManual nvarchar(500);
ALTER TABLE configuration ADD COLUMN EmailNewsletter nvarchar(500);
ALTER TABLE DESTACADOS ADD COLUMN FILENAME nvarchar(100);
ALTER TABLE HIGHLIGHTS ADD COLUMN FILENAME nvarchar(100);

-- Further barcodes of articles.
CREATE TABLE IF NOT EXISTS BARCODES (
    BARCODE NVARCHAR(20),
    CODIC_ARTICLE NVARCHAR(30),
    UNIDADMEDIDA NVARCHAR(20),
    VARIANTE1 NVARCHAR(20),
    VARIANTE2 NVARCHAR(20),
    VARIANTE3 NVARCHAR(20)
);

-- The customer's usual products.
CREATE TABLE IF NOT EXISTS ESTADISTIQUES (
    CODIC_CLIENT NVARCHAR(20),
    CODIC_ARTICLE NVARCHAR(30),
    DESC_ARTICLE NVARCHAR(50),
    UNIDADMEDIDA NVARCHAR(20),
    VARIANTE1 NVARCHAR(20),
    VARIANTE2 NVARCHAR(20),
    VARIANTE3 NVARCHAR(20)
);
CREATE INDEX IF NOT EXISTS ESTADISTIQUES1 ON ESTADISTIQUES (CODIC_ARTICLE, CODIC_CLIENT);
CREATE INDEX IF NOT EXISTS ESTADISTIQUES2 ON ESTADISTIQUES (CODIC_CLIENT);

ALTER TABLE Categorias ADD COLUMN Orden int;
ALTER TABLE DESTACADOS ADD COLUMN ORDEN int;
ALTER TABLE articles ADD COLUMN textoVenta nvarchar(50);

-- Lists of values by type; those of TIPO "VALE" are discount vouchers.
CREATE TABLE IF NOT EXISTS VALORES (
    DESCRIPCION NVARCHAR(50),
    TIPO NVARCHAR(10),
    CODIGO NVARCHAR(20),
    NUMERO FLOAT,
    PREDETERMINADO BIT,
    REGALO BIT,
    POCKET INT
);
CREATE INDEX IF NOT EXISTS VALORES1 ON VALORES (CODIGO, TIPO);

ALTER TABLE capventa ADD COLUMN facturat bit;

-- On-line queries that the back office offers.
CREATE TABLE IF NOT EXISTS QUERY (
    ID int,
    CODE NVARCHAR(20),
    NAME NVARCHAR(100),
    TYPE_QUERY NVARCHAR(100),
    LANDSCAPE bit
);
CREATE INDEX IF NOT EXISTS QUERY1 ON QUERY (CODE);

-- Parameters of the on-line queries.
CREATE TABLE IF NOT EXISTS QUERY_PARAMS (
    IDQUERY int,
    NUMPARAM int,
    FIELD NVARCHAR(100),
    TYPE NVARCHAR(100)
);
CREATE INDEX IF NOT EXISTS QUERY_PARAMS1 ON QUERY_PARAMS (IDQUERY);

ALTER TABLE QUERY ADD COLUMN LANDSCAPE bit;
ALTER TABLE tarixprodu ADD COLUMN FECHAFINAL DATETIME;
ALTER TABLE DescxClixPro ADD COLUMN DTOMAXIMO FLOAT;
ALTER TABLE DescxClixPro ADD COLUMN CANT_MINIMA FLOAT;
ALTER TABLE configuration ADD COLUMN VerMarcas BIT;
ALTER TABLE configuration ADD COLUMN SeleccionarDireccion BIT;

-- Promotion lines: what must be bought (O) and what is given (R).
CREATE TABLE LINPROMOCIONES (
    CODIGO nvarchar(10),
    TIPO_LINEA int,
    TIPO_PRODUCTO nvarchar(1),
    CODIC_ARTICLE nvarchar(20),
    CANTIDAD float,
    MULTIPLO int,
    CODIGO_LINEA int,
    descripcio nvarchar(50),
    desc_ampliada nvarchar(250)
);

-- Promotion headers.
CREATE TABLE CAPPROMOCIONES (
    CODIGO nvarchar(10),
    DESCRIPCION nvarchar(20),
    TIPOCLIENTE nvarchar(2),
    CODIC_CLIENT nvarchar(20),
    PRIORIDAD float NULL,
    FECHA_INICIO datetime,
    FECHA_FINAL datetime,
    BLOQUEADA bit
);

CREATE INDEX IF NOT EXISTS TARIXPRODU20
    ON tarixprodu (CODIC_ARTICLE, UNIDADMEDIDA, FECHAFINAL, CANT_MINIMA);
CREATE INDEX IF NOT EXISTS DESCXCLIXPRO20
    ON DescxClixPro (codic_client, codic_familia, codic_subfamilia);
CREATE INDEX IF NOT EXISTS DESCXCLIXPRO21 ON DescxClixPro (codic_client, codic_subfamilia);

-- Maximum discounts by customer (imported, never read).
CREATE TABLE IF NOT EXISTS CondicionesVenta (
    id int IDENTITY (1,1) PRIMARY KEY,
    codic_client nvarchar(20),
    codigo nvarchar(20),
    tipo nvarchar(10),
    maxdto float,
    existencias float,
    pers_contacto nvarchar(50),
    codi_entrega nvarchar(20),
    bloqueado bit
);

-- Weekly delivery routes by customer.
CREATE TABLE IF NOT EXISTS RUTES_SEMANALS (
    Cliente NVARCHAR(20),
    Semana int,
    Lunes bit,
    Martes bit,
    Miercoles bit,
    Jueves bit,
    Viernes bit,
    Sabado bit,
    Domingo bit
);
CREATE INDEX IF NOT EXISTS RUTES_SEMANALS1 ON RUTES_SEMANALS (Cliente);
