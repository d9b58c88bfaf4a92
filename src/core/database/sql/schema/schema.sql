-- The base layout of the local database; migrations.sql brings it up to date.
--
-- The order of the columns is part of the sync format: most tables are copied by position from the
-- back office's database. The type names are the back office's too, so an "id int IDENTITY" is no
-- alias of the row number and stays NULL in the rows that the app inserts.
--
-- A statement ends with a semicolon at the end of a line, and a comment takes a whole line.

-- Substitutes of an article (unused).
CREATE TABLE IF NOT EXISTS ALTERNATIVOS (
    id int IDENTITY (1,1) PRIMARY KEY,
    codic_article_alternativo nvarchar(20),
    codic_article nvarchar(20)
);

-- The article master: one row per article of the catalogue.
CREATE TABLE IF NOT EXISTS articles (
    id int IDENTITY (1,1) PRIMARY KEY,
    codic_article nvarchar(20),
    desc_article nvarchar(50),
    barcode nvarchar(20),
    pes_caixa float,
    pes_pece float,
    cod_proveidor nvarchar(10),
    tarifa1 float,
    ArticleNou bit,
    euro float,
    Observa_article nvarchar(250),
    descompte float,
    numarticle nvarchar(10),
    familia nvarchar(20),
    SubFamilia nvarchar(20),
    pathimatge nvarchar(100),
    codic_ivapro nvarchar(10),
    cant_defecto float,
    existencias float,
    stock_min float,
    stock_max float,
    grupo_descuento nvarchar(10),
    lote nvarchar(15),
    fechalote nvarchar(15),
    ImpuestoEspecial nvarchar(10),
    StockCentral float,
    Desglose bit,
    tarifacompra float,
    unidadmedida nvarchar(10),
    unidadmedidaventa nvarchar(10),
    puntosregalo float,
    unidadmedida_expedicion nvarchar(10),
    variante1 nvarchar(10),
    variante2 nvarchar(10),
    variante3 nvarchar(10),
    variante4 nvarchar(10),
    lote_obligado bit,
    bloqueadto bit,
    marca nvarchar(50),
    precio_minimo float,
    var_obligado bit,
    permitedto bit,
    udm_obligado bit,
    tag nvarchar(500),
    cantidadenvase float,
    tipounidad nvarchar(20),
    desc_ampliada nvarchar(500),
    ecoraee float,
    solomultiplo bit,
    bonificacio_directa bit,
    catalogo int,
    vreferenciacio int,
    bolsa nvarchar(10),
    enPromocion bit,
    estadoventa int,
    fecha_entrega_pedido datetime,
    cantidad_pedido float,
    ordenacion int,
    CampoLibre1 nvarchar(50),
    CampoLibre2 nvarchar(50),
    CampoLibre3 nvarchar(50),
    CampoLibre4 nvarchar(50),
    idcategoria nvarchar(110)
);
CREATE INDEX IF NOT EXISTS articles1 ON articles (codic_article);
CREATE INDEX IF NOT EXISTS articles2 ON articles (desc_article);
CREATE INDEX IF NOT EXISTS articles3 ON articles (barcode);
CREATE INDEX IF NOT EXISTS articles4 ON articles (barcode, codic_article);
CREATE INDEX IF NOT EXISTS articles6 ON articles (desc_article, codic_article);
CREATE INDEX IF NOT EXISTS articles7 ON articles (desc_article, codic_article, barcode);
CREATE INDEX IF NOT EXISTS articles8 ON articles (familia);
CREATE INDEX IF NOT EXISTS articles9 ON articles (familia, subfamilia);
CREATE INDEX IF NOT EXISTS articles10 ON articles (codic_article, variante1, variante2, variante3);

-- Banks (unused).
CREATE TABLE IF NOT EXISTS BANCOS (
    id int IDENTITY (1,1) PRIMARY KEY,
    codic_banc nvarchar(50),
    desc_banc nvarchar(150)
);
CREATE INDEX IF NOT EXISTS BANCOS1 ON BANCOS (codic_banc);

-- The customer's receipts, one per invoice instalment; pending while liquidada is 0.
CREATE TABLE IF NOT EXISTS CapCobros (
    id int IDENTITY (1,1) PRIMARY KEY,
    num_factura int,
    fecha datetime,
    codic_client nvarchar(20),
    fechavto datetime,
    nom_client nvarchar(50),
    liquidada bit,
    total float,
    forma_pago nvarchar(10),
    num_dispositivo int,
    fecha_cobro datetime,
    tipodocumento nvarchar(1),
    serie nvarchar(6),
    efecto INT,
    Importe_pendiente float,
    divisa nvarchar(15),
    CobroParcial bit,
    enviatftp bit,
    serie_cobro nvarchar(10),
    num_cobro int,
    delegacion nvarchar(10)
);
CREATE INDEX IF NOT EXISTS CapCobros1 ON CapCobros (tipodocumento, serie, num_factura);
CREATE INDEX IF NOT EXISTS CapCobros2 ON CapCobros (codic_client);
CREATE INDEX IF NOT EXISTS CapCobros3 ON CapCobros (id);
CREATE INDEX IF NOT EXISTS CapCobros4 ON CapCobros (codic_client, liquidada);
CREATE INDEX IF NOT EXISTS CapCobros5 ON CapCobros (fecha, liquidada);
CREATE INDEX IF NOT EXISTS CapCobros6 ON CapCobros (fecha, liquidada, codic_client);
CREATE INDEX IF NOT EXISTS CapCobros7 ON CapCobros (num_factura, serie);
CREATE INDEX IF NOT EXISTS CapCobros8 ON CapCobros (num_cobro, serie_cobro);

-- Headers of the orders sent from this device.
CREATE TABLE IF NOT EXISTS capventa (
    id int IDENTITY (1,1) PRIMARY KEY,
    num_pedido int,
    fecha datetime,
    codic_client nvarchar(20),
    nif nvarchar(20),
    nom_client nvarchar(50),
    nom_comercial nvarchar(50),
    domicili nvarchar(100),
    ciutat nvarchar(50),
    cp nvarchar(10),
    provincia nvarchar(50),
    pais nvarchar(50),
    total float,
    total_iva float,
    total_descPP float,
    total_descCIAL float,
    total_ivainclos float,
    Importe_total float,
    enviatmail bit,
    enviatxml bit,
    impresa bit,
    grup_iva nvarchar(10),
    cod_tarifa nvarchar(25),
    forma_pago nvarchar(10),
    termino_pago nvarchar(10),
    TPC_descPP float,
    TPC_descCIAL float,
    Tpc_ecoterm float,
    codic_venedor nvarchar(10),
    num_dispositivo int,
    Importe_Ecoterm float,
    observacions nvarchar(250),
    serie nvarchar(6),
    divisa nvarchar(15),
    serieinumero nvarchar(14),
    nom_entrega nvarchar(50),
    dom_entrega nvarchar(100),
    pob_entrega nvarchar(50),
    pro_entrega nvarchar(50),
    cp_entrega nvarchar(10),
    pais_entrega nvarchar(50),
    Pers_contacto_entrega nvarchar(50),
    horario_entrega nvarchar(100),
    fin_entrega nvarchar(100),
    tel_entrega nvarchar(20),
    telefon nvarchar(50),
    hora DateTime,
    hora_inici datetime,
    Pers_contacto nvarchar(50),
    Ruta_texto nvarchar(50),
    Importe_Impost1 float,
    Importe_Impost2 float,
    comandanova bit,
    PedidoEspecial bit,
    SinCabecera bit,
    enviatftp bit,
    firma image,
    incidencia nvarchar(250),
    pesoDocumento float,
    clave_visita nvarchar(50),
    codigo_entrega int,
    campolibre1 nvarchar(50),
    campolibre2 nvarchar(50),
    campolibre3 nvarchar(50),
    campolibre4 nvarchar(50),
    aparcado bit
);
CREATE INDEX IF NOT EXISTS capventa1 ON capventa (fecha);
CREATE INDEX IF NOT EXISTS capventa2 ON capventa (enviatmail, fecha);
CREATE INDEX IF NOT EXISTS capventa3 ON capventa (serie);
CREATE INDEX IF NOT EXISTS capventa4 ON capventa (codic_client);
CREATE INDEX IF NOT EXISTS capventa5 ON capventa (num_pedido, serie);
CREATE INDEX IF NOT EXISTS capventa6 ON capventa (enviatmail);

-- Headers of the back office's documents: orders (P), delivery notes (A) and invoices (F).
CREATE TABLE IF NOT EXISTS capdocs (
    id int IDENTITY (1,1) PRIMARY KEY,
    num_pedido int,
    fecha datetime,
    total float,
    total_iva float,
    Importe_total float,
    observacions nvarchar(250),
    serie nvarchar(6),
    tipo nvarchar(6),
    hora DateTime,
    Importe_Impost1 float,
    Importe_Impost2 float,
    entrega datetime
);
CREATE INDEX IF NOT EXISTS capdocs1 ON capdocs (fecha);
CREATE INDEX IF NOT EXISTS capdocs3 ON capdocs (serie);
CREATE INDEX IF NOT EXISTS capdocs5 ON capdocs (num_pedido, serie);

-- Lines of the documents of capdocs.
CREATE TABLE IF NOT EXISTS lindocs (
    id int IDENTITY (1,1) PRIMARY KEY,
    num_pedido int,
    Lin_pedido int,
    tipo nvarchar(6),
    serie_pedido nvarchar(6),
    num_producto nvarchar(20),
    Descripcion nvarchar(50),
    Cantidad float,
    Precio_unitario float,
    Tpc_DtoCliProd float,
    Tpc_impost1 float,
    Tpc_impost2 float,
    Importe float,
    Importe_IvaIncl float,
    Importe_impost1 float,
    Importe_impost2 float,
    Importe_DtoCliPro float,
    Fecha_pedido datetime,
    codigo_tarifa nvarchar(25),
    Grup_Iva nvarchar(10),
    observacions nvarchar(250),
    unidadmedida nvarchar(10)
);
CREATE INDEX IF NOT EXISTS lindocs1 ON lindocs (num_producto);
CREATE INDEX IF NOT EXISTS lindocs2 ON lindocs (num_pedido, serie_pedido, tipo);
CREATE INDEX IF NOT EXISTS lindocs3 ON lindocs (num_pedido, serie_pedido);
CREATE INDEX IF NOT EXISTS lindocs4 ON lindocs (fecha_pedido);
CREATE INDEX IF NOT EXISTS lindocs5 ON lindocs (tipo, fecha_pedido);

-- The customer record of the current user.
CREATE TABLE IF NOT EXISTS clients (
    id int IDENTITY (1,1) PRIMARY KEY,
    codic_client nvarchar(20),
    nom_client nvarchar(50),
    nom_comercial nvarchar(50),
    domicili nvarchar(100),
    ciutat nvarchar(50),
    provincia nvarchar(50),
    nif nvarchar(20),
    telefon nvarchar(20),
    dom_entrega nvarchar(100),
    pob_entrega nvarchar(50),
    pro_entrega nvarchar(50),
    observacions nvarchar(250),
    Marcat bit,
    descompte float,
    Recarrec bit,
    CODI_REPRE nvarchar(3),
    HORARI_ENTREGA nvarchar(100),
    Banc nvarchar(50),
    numero_compte nvarchar(60),
    email nvarchar(50),
    ClientNou bit,
    num_dispositivo int,
    codic_tarifa nvarchar(25),
    codi_formapago nvarchar(10),
    codi_termpaga nvarchar(10),
    dia_pago nvarchar(2),
    codic_ivaneg nvarchar(10),
    cp nvarchar(10),
    cp_ent nvarchar(10),
    pers_contacto nvarchar(50),
    pais nvarchar(50),
    pais_entrega nvarchar(50),
    client_facturacio nvarchar(20),
    tel_movil nvarchar(20),
    ultimavisita datetime,
    saldo float,
    credito float,
    divisa nvarchar(15),
    codic_tarifa2 nvarchar(25),
    seriepedido nvarchar(10),
    grupo_descuento nvarchar(10),
    pedidoespecial bit,
    nom_entrega nvarchar(50),
    pers_contacto_entrega nvarchar(50),
    tel_entrega nvarchar(20),
    codigo_almacen nvarchar(10),
    dto_Cial float,
    seriefactura nvarchar(10),
    codi_entrega int,
    seriealbaran nvarchar(10),
    Latitud float,
    Longitud float,
    Punts float,
    diacierre int,
    estado int,
    avisoventa nvarchar(250),
    controlcondiciones bit,
    bloqueofacturas bit,
    tipocliente nvarchar(1),
    tipus_bonificacio int,
    clientmod bit,
    CampoLibre1 nvarchar(50),
    CampoLibre2 nvarchar(50),
    CampoLibre3 nvarchar(50),
    CampoLibre4 nvarchar(50)
);
CREATE INDEX IF NOT EXISTS clients1 ON clients (codic_client);
CREATE INDEX IF NOT EXISTS clients2 ON clients (nom_client);
CREATE INDEX IF NOT EXISTS clients3 ON clients (codic_client, nom_comercial);
CREATE INDEX IF NOT EXISTS clients4 ON clients (nom_client, codic_client);
CREATE INDEX IF NOT EXISTS clients5
    ON clients (codic_client, nom_client, nom_comercial, cp, telefon, tel_movil, ciutat);

-- The settings that the back office makes: one row.
CREATE TABLE IF NOT EXISTS configuration (
    id int IDENTITY (1,1) PRIMARY KEY,
    lineas bit,
    logo bit,
    datempresa bit,
    cabeceras bit,
    autosearch bit,
    autopower bit,
    orderdirect bit,
    stock bit,
    formatoimpresion nvarchar(30),
    papel nvarchar(10),
    avisocobro bit,
    copiaspedidos int,
    copiasfacturas int,
    avisocoments bit,
    pathimatges nvarchar(250),
    clientsNous int,
    obsartpedido bit,
    dtocant bit,
    entradalinea bit,
    busquedapulsacion bit,
    TipoGestionDocumentos nvarchar(10),
    rdenarpor nvarchar(100),
    contavanzado bit,
    nomcomllistas bit,
    codigopedidos bit,
    busquedaprincipi bit,
    saltopaginadp bit,
    autoultimoprecio bit,
    autoultimodto bit,
    lotepredeterminado bit,
    ordenarporimpresion nvarchar(100),
    TipoIntegracion nvarchar(25),
    direcciones bit,
    ImpressioDirecte bit,
    PortImpressio nvarchar(25),
    GruixCodi int,
    GruixDesc int,
    GruixCant int,
    GruixPreu int,
    BorratHistoric int,
    UltimBorrat datetime,
    pathCopia nvarchar(150),
    StockN bit,
    busquedaoculto bit,
    NumAlter int,
    cientifica bit,
    AvisStockNeg bit,
    CUSTOMActiu bit,
    ProdxCodi bit,
    ProdxDesc bit,
    ProdxBarcode bit,
    ProdRapida bit,
    ColorPedidos bit,
    barcodepedidos bit,
    Compactar bit,
    c_dtocli bit,
    c_stock bit,
    c_tarifas bit,
    c_impuestosespeciales bit,
    c_dtopp bit,
    c_dtoespeciales bit,
    c_comision bit,
    c_siniva bit,
    PortdelGPS nvarchar(10),
    Boto1 nvarchar(5),
    Boto2 nvarchar(5),
    Boto3 nvarchar(5),
    Boto4 nvarchar(5),
    Boto5 nvarchar(5),
    GruixDto int,
    ClixTotal bit,
    activa_unidadmedida bit,
    GruixUm int,
    DireccionesPedido bit,
    c_promociones bit,
    TipoBusquedaEAN int,
    TipoEAN int,
    textofinal nvarchar(250),
    c_estadis bit,
    efectospedidos bit,
    c_puntos bit,
    DiasCopia int,
    comision float,
    tipoImpresora nvarchar(50),
    activar_unidadmedida bit,
    pesoDocumento bit,
    lotesin bit,
    UltimaCopia datetime,
    TipoPda nvarchar(20),
    ip nvarchar(20),
    ip2 nvarchar(20),
    puerto int,
    puertodatos int,
    bloc_articulos int,
    bloc_clientes int,
    bloc_pedidos int,
    bloc_albaranes int,
    bloc_facturas int,
    bloc_maestros int,
    bloc_parametros int,
    bloc_cobros int,
    bloc_precios int,
    bloc_dtos int,
    bloc_tarifas int,
    conVariantes bit,
    ordencli nvarchar(50),
    ordenpro nvarchar(50),
    ControlGPS bit,
    PeriodoGPS int,
    EnviarSincro bit,
    RutaImagenes nvarchar(50),
    fotospedido bit,
    bloc_docenviados int,
    enviaryrecibir bit,
    c_code nvarchar(10),
    bloc_preuminim bit,
    oportunitat,
    Foto_impresion bit,
    BultosImpresion bit,
    formatopapel nvarchar(20),
    ipimpresora nvarchar(20),
    clavevisita bit,
    preucataleg bit,
    tarifacataleg nvarchar(10),
    qreferenciacio int,
    permitir100dto bit,
    bloc_creditomaximo int,
    bloc_importeminimo float,
    avisocreditomaximo bit,
    prepedidofast bit,
    autopromociones bit,
    tipodto nvarchar(20),
    desactivarsincro bit,
    imprimir_regsan bit,
    fechaenvio bit,
    VMargen bit,
    VLotes bit,
    VDtos bit,
    VBultos,
    VDtoCant,
    VStock
);

-- Quantity discounts (unused).
CREATE TABLE IF NOT EXISTS DescxCant (
    id int IDENTITY (1,1) PRIMARY KEY,
    codic_article nvarchar(20),
    cantmin float,
    unidadmedida nvarchar(10),
    descuento float,
    codic_client nvarchar(20),
    grupo_descuento bit
);
CREATE INDEX IF NOT EXISTS DescxCant1 ON DescxCant (codic_article);
CREATE INDEX IF NOT EXISTS DescxCant2 ON DescxCant (codic_article, cantmin);
CREATE INDEX IF NOT EXISTS DescxCant3 ON DescxCant (codic_article, cantmin, unidadmedida);

-- Discounts by customer or discount group, and by article, family or subfamily.
CREATE TABLE IF NOT EXISTS DescxClixPro (
    id int IDENTITY (1,1) PRIMARY KEY,
    codic_client nvarchar(20),
    nom_client nvarchar(50),
    codic_familia nvarchar(20),
    codic_article nvarchar(20),
    descripcio nvarchar(50),
    descuento float,
    descuento2 float,
    unidadmedida nvarchar(10),
    grupo_descuento bit,
    anulapromocio bit,
    orden int,
    importe float,
    codic_subfamilia nvarchar(20)
);
CREATE INDEX IF NOT EXISTS DescxClixPro1 ON DescxClixPro (codic_article);
CREATE INDEX IF NOT EXISTS DescxClixPro2
    ON DescxClixPro (codic_article, codic_client, grupo_descuento);
CREATE INDEX IF NOT EXISTS DescxClixPro3 ON DescxClixPro (codic_article, grupo_descuento);
CREATE INDEX IF NOT EXISTS DescxClixPro4 ON DescxClixPro (codic_client);
CREATE INDEX IF NOT EXISTS DescxClixPro5 ON DescxClixPro (codic_client, grupo_descuento);
CREATE INDEX IF NOT EXISTS DescxClixPro6 ON DescxClixPro (grupo_descuento);
CREATE INDEX IF NOT EXISTS DescxClixPro7 ON DescxClixPro (codic_client, codic_familia);
CREATE INDEX IF NOT EXISTS DescxClixPro8
    ON DescxClixPro (codic_client, codic_article, unidadmedida);

-- The customer's delivery addresses.
CREATE TABLE IF NOT EXISTS DireccionEnvioClients (
    id int IDENTITY (1,1) PRIMARY KEY,
    codic_client nvarchar(20),
    nom_entrega nvarchar(50),
    dom_entrega nvarchar(100),
    pob_entrega nvarchar(50),
    pro_entrega nvarchar(50),
    tel_entrega nvarchar(20),
    pers_entrega nvarchar(50),
    HORARI_ENTREGA nvarchar(100),
    cp_entrega nvarchar(10),
    pais_entrega nvarchar(50),
    defecte bit,
    ClientNou bit,
    DatosEmpresa_Imprimir bit,
    codigo int,
    Latitud float,
    Longitud float
);
CREATE INDEX IF NOT EXISTS Dir1 ON DireccionEnvioClients (codic_client);
CREATE INDEX IF NOT EXISTS Dir2 ON DireccionEnvioClients (nom_entrega);
CREATE INDEX IF NOT EXISTS Dir3 ON DireccionEnvioClients (codigo);
CREATE INDEX IF NOT EXISTS Dir4 ON DireccionEnvioClients (id);

-- Article families (unused).
CREATE TABLE IF NOT EXISTS Familias (
    id int IDENTITY (1,1) PRIMARY KEY,
    codic nvarchar(20),
    descripcio nvarchar(50),
    comisio float,
    campo4 nvarchar(50)
);
CREATE INDEX IF NOT EXISTS familias1 ON Familias (codic);

-- Payment methods (unused).
CREATE TABLE IF NOT EXISTS formpaga (
    id int IDENTITY (1,1) PRIMARY KEY,
    codic_form nvarchar(10),
    descripcio nvarchar(50),
    NtalonObligatorio bit,
    bloqueoparcial
);
CREATE INDEX IF NOT EXISTS formpaga1 ON formpaga (codic_form);

-- Tax rates by customer tax class and product tax class.
CREATE TABLE IF NOT EXISTS grupiva (
    id int IDENTITY (1,1) PRIMARY KEY,
    codic_ivaneg nvarchar(10),
    codic_ivapro nvarchar(10),
    impost1 float,
    impost2 float,
    impost float
);
CREATE INDEX IF NOT EXISTS grupiva1 ON grupiva (codic_ivapro, codic_ivaneg);

-- Variant groups (imported, never read).
CREATE TABLE IF NOT EXISTS GRUPO_VARIANTES (
    id int IDENTITY (1,1) PRIMARY KEY,
    CODIGO nvarchar(10),
    DESCRIPCION nvarchar(50),
    TIPO int
);
CREATE INDEX IF NOT EXISTS GrupoVariantes1 ON GRUPO_VARIANTES (CODIGO, TIPO);

-- Customer tax classes (imported, never read).
CREATE TABLE IF NOT EXISTS ivaneg (
    id int IDENTITY (1,1) PRIMARY KEY,
    codic_ivaneg nvarchar(10),
    descripcio nvarchar(50)
);
CREATE INDEX IF NOT EXISTS ivaneg1 ON ivaneg (codic_ivaneg);

-- Product tax classes (imported, never read).
CREATE TABLE IF NOT EXISTS ivapro (
    id int IDENTITY (1,1) PRIMARY KEY,
    codic_ivapro nvarchar(10),
    descripcio nvarchar(50)
);
CREATE INDEX IF NOT EXISTS ivapro1 ON ivapro (codic_ivapro);

-- Lines of the orders of capventa.
CREATE TABLE IF NOT EXISTS linventa (
    id int IDENTITY (1,1) PRIMARY KEY,
    num_factura int,
    Lin_factura int,
    serie_factura nvarchar(6),
    num_pedido int,
    Lin_pedido int,
    serie_pedido nvarchar(6),
    num_albaran int,
    lin_albaran int,
    serie_albaran nvarchar(6),
    num_producto nvarchar(20),
    Descripcion nvarchar(50),
    Cantidad float,
    Precio_unitario float,
    Tpc_DtoCliProd float,
    Tpc_DtoCliProd2 float,
    Tpc_DtoCantidad float,
    TPC_DtoCom float,
    TPC_DtoPP float,
    Tpc_impost1 float,
    Tpc_impost2 float,
    Tpc_ecoterm float,
    Importe float,
    Importe_IvaIncl float,
    Importe_impost1 float,
    Importe_impost2 float,
    Importe_Ecoterm float,
    Importe_DtoPP float,
    Importe_DtoCliPro float,
    Importe_DtoCantidad float,
    Fecha_pedido datetime,
    Fecha_envio datetime,
    Fecha_vto datetime,
    codigo_tarifa nvarchar(25),
    Grup_Iva nvarchar(10),
    codic_venedor nvarchar(10),
    RefCliente nvarchar(20),
    PreuModificat bit,
    Familia nvarchar(20),
    barcode nvarchar(20),
    cod_proveidor nvarchar(20),
    codic_client nvarchar(20),
    tpc_comisio float,
    import_comisio float,
    enviatmail bit,
    enviatxml bit,
    enviatftp bit,
    impresa bit,
    lote nvarchar(15),
    fechalote nvarchar(15),
    serieinumero nvarchar(14),
    observacions nvarchar(250),
    RetencionSN bit,
    Codigo_almacen nvarchar(10),
    stockSN bit,
    tipo nvarchar(6),
    importe_dtocom float,
    Desglose bit,
    TPC_ImpuestoEspecial float,
    Importe_ImpuestoEspecial float,
    ImpuestoEspecial nvarchar(10),
    Cajas float,
    subfamilia nvarchar(20),
    unidadmedida nvarchar(10),
    UltimDescompte float,
    punts float,
    codigo_promocion nvarchar(10),
    es_promocion bit,
    es_bonificacion bit,
    puntsSN bit,
    cantidad_anulada float,
    VARIANTE1 nvarchar(10),
    VARIANTE2 nvarchar(10),
    VARIANTE3 nvarchar(10),
    VARIANTE4 nvarchar(10),
    CampoLibre1 nvarchar(50),
    CampoLibre2 nvarchar(50),
    CampoLibre3 nvarchar(50),
    CampoLibre4 nvarchar(50),
    precioud float,
    importe_descuento float,
    importe_descuento_uni float
);
CREATE INDEX IF NOT EXISTS linventa1 ON linventa (num_producto);
CREATE INDEX IF NOT EXISTS linventa2 ON linventa (num_pedido, serie_pedido, tipo);
CREATE INDEX IF NOT EXISTS linventa3 ON linventa (num_pedido, serie_pedido);
CREATE INDEX IF NOT EXISTS linventa4 ON linventa (fecha_pedido);
CREATE INDEX IF NOT EXISTS linventa5 ON linventa (tipo, fecha_pedido);
CREATE INDEX IF NOT EXISTS linventa6 ON linventa (tipo, codic_client, fecha_pedido);
CREATE INDEX IF NOT EXISTS linventa7 ON linventa (num_producto, codic_client, tipo);
CREATE INDEX IF NOT EXISTS linventa8 ON linventa (num_producto, variante1, variante2, variante3);

-- The open cart: one row per line, addressed by idlinea.
CREATE TABLE IF NOT EXISTS LinVentaTemp (
    tipodocumento nvarchar(6),
    num_factura int,
    Lin_factura int,
    serie_factura nvarchar(6),
    num_pedido int,
    Lin_pedido int,
    serie_pedido nvarchar(6),
    num_albaran int,
    lin_albaran int,
    serie_albaran nvarchar(6),
    num_producto nvarchar(20),
    Descripcion nvarchar(50),
    Cantidad float,
    Cantidad_pendiente float,
    Cantidad_albaranada float,
    Cantidad_facturada float,
    Precio_unitario float,
    Tpc_DtoCliProd float,
    Tpc_DtoCliProd2 float,
    Tpc_DtoCantidad float,
    TPC_DtoCom float,
    TPC_DtoPP float,
    Tpc_impost1 float,
    Tpc_impost2 float,
    Tpc_ecoterm float,
    Importe float,
    Importe_IvaIncl float,
    Importe_impost1 float,
    Importe_impost2 float,
    Importe_Ecoterm float,
    Importe_DtoPP float,
    Importe_DtoCliPro float,
    Importe_DtoCantidad float,
    Fecha_pedido datetime,
    Fecha_envio datetime,
    Fecha_vto datetime,
    codigo_tarifa nvarchar(25),
    Grup_Iva nvarchar(10),
    codic_venedor nvarchar(10),
    RefCliente nvarchar(20),
    PreuModificat bit,
    Familia nvarchar(20),
    barcode nvarchar(20),
    cod_proveidor nvarchar(20),
    codic_client nvarchar(20),
    tpc_comisio float,
    import_comisio float,
    enviatmail bit,
    enviatxml bit,
    enviatftp bit,
    impresa bit,
    lote nvarchar(15),
    fechalote nvarchar(15),
    serieinumero nvarchar(14),
    observacions nvarchar(250),
    RetencionSN bit,
    Codigo_almacen nvarchar(10),
    stockSN bit,
    tipo nvarchar(6),
    importe_dtocom float,
    Desglose bit,
    TPC_ImpuestoEspecial float,
    Importe_ImpuestoEspecial float,
    ImpuestoEspecial nvarchar(10),
    Cajas float,
    subfamilia nvarchar(20),
    unidadmedida nvarchar(10),
    UltimDescompte float,
    punts float,
    codigo_promocion nvarchar(10),
    es_promocion bit,
    es_bonificacion bit,
    puntsSN bit,
    cantidad_anulada float,
    VARIANTE1 nvarchar(10),
    VARIANTE2 nvarchar(10),
    VARIANTE3 nvarchar(10),
    VARIANTE4 nvarchar(10),
    CampoLibre1 nvarchar(50),
    CampoLibre2 nvarchar(50),
    CampoLibre3 nvarchar(50),
    CampoLibre4 nvarchar(50),
    precioud float,
    importe_descuento float,
    importe_descuento_uni float,
    codi_entrega int,
    idlinea int,
    preufixe bit
);

-- Brands.
CREATE TABLE IF NOT EXISTS MARCAS (
    id int IDENTITY (1,1) PRIMARY KEY,
    codic nvarchar(20),
    descripcio nvarchar(50)
);
CREATE INDEX IF NOT EXISTS Marcas1 ON MARCAS (codic);

-- Payment movements of receipts (unused).
CREATE TABLE IF NOT EXISTS MovCobros (
    id int IDENTITY (1,1) PRIMARY KEY,
    tipodocumento nvarchar(1),
    serie nvarchar(6),
    num_factura int,
    efecto int,
    fecha_cobro datetime,
    importe float,
    forma_pago nvarchar(10),
    fecha datetime,
    fecha_venc_talon datetime,
    divisa nvarchar(15),
    serie_cobro nvarchar(10),
    num_cobro int,
    Talon nvarchar(30),
    codic_banc nvarchar(50),
    desc_banc nvarchar(150),
    codic_client nvarchar(20),
    codic_venedor nvarchar(10),
    Efecto_Movimiento int,
    enviatftp bit,
    MostrarLiquidacio bit
);
CREATE INDEX IF NOT EXISTS MovCobros1
    ON MovCobros (tipodocumento, serie, num_factura, efecto, efecto_movimiento);
CREATE INDEX IF NOT EXISTS MovCobros2 ON MovCobros (tipodocumento, serie, num_factura, efecto);
CREATE INDEX IF NOT EXISTS MovCobros3 ON MovCobros (fecha_cobro);

-- Remarks on customers (unused).
CREATE TABLE IF NOT EXISTS Observaciones (
    id int IDENTITY (1,1) PRIMARY KEY,
    observacion nvarchar(250),
    tipo nvarchar(5),
    fecha datetime,
    codi_client nvarchar(20)
);
CREATE INDEX IF NOT EXISTS obS2 ON Observaciones (codi_client, tipo);

-- Company parameters: one row.
CREATE TABLE IF NOT EXISTS parametres (
    id int IDENTITY (1,1) PRIMARY KEY,
    llenguatge nvarchar(15),
    codic_ruta nvarchar(10),
    numdispositivo INT,
    decimalsImpostos INT,
    decimalscantitats INT,
    decimalspreus INT,
    decimalsdescomptes INT,
    ecoterm float,
    codic_venedor nvarchar(10),
    codic int,
    nom nvarchar(50),
    nom_comercial nvarchar(50),
    domicili nvarchar(100),
    ciutat nvarchar(50),
    cp nvarchar(10),
    provincia nvarchar(50),
    pais nvarchar(50),
    nif nvarchar(20),
    telefon nvarchar(20),
    logo nvarchar(100),
    email nvarchar(50),
    web nvarchar(100),
    impuesto1 nvarchar(10),
    impuesto2 nvarchar(10),
    num_factura float,
    ftpsite nvarchar(100),
    ftpUser nvarchar(15),
    ftpPass nvarchar(10),
    seriepedidos nvarchar(6),
    seriefacturas nvarchar(6),
    serierecibos nvarchar(6),
    codigo_almacen nvarchar(10),
    seriecargas nvarchar(6),
    seriereparaciones nvarchar(6),
    serieabonos nvarchar(6),
    seriealbaranes nvarchar(6),
    seriegastos nvarchar(6),
    almacen_central nvarchar(10),
    seriegpv nvarchar(6),
    eti_pais nvarchar(10),
    eti_registro nvarchar(10),
    eti_region nvarchar(10),
    nom_representante nvarchar(50)
);

-- Suppliers (unused).
CREATE TABLE IF NOT EXISTS Proveedores (
    id int IDENTITY (1,1) PRIMARY KEY,
    codic_proveedor nvarchar(20),
    nom_proveedor nvarchar(50),
    nom_comercial_proveedor nvarchar(50),
    domicili nvarchar(100),
    cp nvarchar(10),
    ciutat nvarchar(50),
    provincia nvarchar(50),
    pais nvarchar(50),
    nif nvarchar(20),
    telefon nvarchar(20),
    telefon2 nvarchar(20),
    fax nvarchar(20),
    pers_contacto nvarchar(50),
    pers_contacto2 nvarchar(50),
    dom_entrega nvarchar(100),
    pob_entrega nvarchar(50),
    cp_entrega nvarchar(10),
    pro_entrega nvarchar(50),
    observacions nvarchar(250),
    Banc nvarchar(50),
    numero_compte nvarchar(60),
    HORARI nvarchar(100),
    email nvarchar(50),
    web nvarchar(50),
    codic_ivaneg nvarchar(10),
    codi_formapago nvarchar(10),
    codi_termpaga nvarchar(10),
    dia_pago nvarchar(2),
    divisa nvarchar(15),
    tpc_pp float
);
CREATE INDEX IF NOT EXISTS Proveedores1 ON Proveedores (codic_proveedor);
CREATE INDEX IF NOT EXISTS Proveedores2 ON Proveedores (nom_proveedor);
CREATE INDEX IF NOT EXISTS Proveedores3 ON Proveedores (codic_proveedor, nom_comercial_proveedor);
CREATE INDEX IF NOT EXISTS Proveedores4 ON Proveedores (nom_proveedor, codic_proveedor);
CREATE INDEX IF NOT EXISTS Proveedores5
    ON Proveedores (codic_proveedor, nom_proveedor, nom_comercial_proveedor, cp, telefon, telefon2, ciutat);

-- Related articles (unused).
CREATE TABLE IF NOT EXISTS RELACIONADOS (
    id int IDENTITY (1,1) PRIMARY KEY,
    codic_article_relacionado nvarchar(20),
    codic_article nvarchar(20)
);
CREATE INDEX IF NOT EXISTS RELACIONADOS1 ON RELACIONADOS (codic_article_relacionado, codic_article);

-- Document series and their counters (unused).
CREATE TABLE IF NOT EXISTS series (
    id int IDENTITY (1,1) PRIMARY KEY,
    contador int,
    SinCabecera bit,
    GenerarCobro bit,
    SinImpuestos bit,
    serie nvarchar(10),
    tipo nvarchar(2),
    IRPF bit,
    Stock bit,
    SerieCobro nvarchar(10)
);
CREATE INDEX IF NOT EXISTS series1 ON series (serie);
CREATE INDEX IF NOT EXISTS series2 ON series (tipo);

-- Article subfamilies (unused).
CREATE TABLE IF NOT EXISTS SubFamilias (
    id int IDENTITY (1,1) PRIMARY KEY,
    codic nvarchar(20),
    codic_familia nvarchar(20),
    descripcio nvarchar(50),
    catalogo int,
    cantidad_ref int,
    descripcio_familia nvarchar(50),
    comisio float
);
CREATE INDEX IF NOT EXISTS subfamilias1 ON SubFamilias (codic);
CREATE INDEX IF NOT EXISTS subfamilias2 ON SubFamilias (codic_familia);

-- Article tags (unused).
CREATE TABLE IF NOT EXISTS Tags (
    id int IDENTITY (1,1) PRIMARY KEY,
    etiqueta nvarchar(30)
);
CREATE INDEX IF NOT EXISTS Tags1 ON Tags (etiqueta);

-- Tariffs; preu_iva marks those whose prices include tax.
CREATE TABLE IF NOT EXISTS tarifes (
    id int IDENTITY (1,1) PRIMARY KEY,
    codic_tarifa nvarchar(25),
    desc_tarifa nvarchar(50),
    dto_cantitat bit,
    dto_clientart bit,
    dto_factura bit,
    preu_iva bit,
    grup_iva nvarchar(10)
);
CREATE INDEX IF NOT EXISTS tarifes1 ON tarifes (codic_tarifa);

-- Prices and price-list discounts by tariff, article, unit, variant and quantity bracket.
CREATE TABLE IF NOT EXISTS tarixprodu (
    id int IDENTITY (1,1) PRIMARY KEY,
    codic_tarifa nvarchar(25),
    codic_article nvarchar(20),
    descripcio nvarchar(50),
    desc_article nvarchar(50),
    familia nvarchar(20),
    preu float,
    unidadmedida nvarchar(10),
    preufixe bit,
    VARIANTE1 nvarchar(10),
    VARIANTE2 nvarchar(10),
    VARIANTE3 nvarchar(10),
    VARIANTE4 nvarchar(10),
    tipo nvarchar(1),
    dto float,
    cant_minima float,
    sindtos bit
);
CREATE INDEX IF NOT EXISTS tarixprodu1 ON tarixprodu (codic_article);
CREATE INDEX IF NOT EXISTS tarixprodu2 ON tarixprodu (codic_tarifa, codic_article);
CREATE INDEX IF NOT EXISTS tarixprodu3 ON tarixprodu (codic_tarifa);
CREATE INDEX IF NOT EXISTS tarixprodu12 ON tarixprodu (codic_tarifa, codic_article, dto);
CREATE INDEX IF NOT EXISTS tarixprodu15
    ON tarixprodu (codic_tarifa, codic_article, unidadmedida, dto);
CREATE INDEX IF NOT EXISTS tarixprodu16
    ON tarixprodu (codic_tarifa, codic_article, variante1, variante2, variante3, dto);

-- Payment terms (unused).
CREATE TABLE IF NOT EXISTS termapaga (
    id int IDENTITY (1,1) PRIMARY KEY,
    codic_term nvarchar(10),
    descripcio nvarchar(50),
    venciment int
);
CREATE INDEX IF NOT EXISTS termapaga1 ON termapaga (codic_term);

-- Units of measure.
CREATE TABLE IF NOT EXISTS UNIDADMEDIDA (
    id int IDENTITY (1,1) PRIMARY KEY,
    codigo nvarchar(10),
    descripcion nvarchar(50)
);
CREATE INDEX IF NOT EXISTS UNIDADMEDIDA1 ON UNIDADMEDIDA (codigo);

-- The units in which an article is sold, with their size in base units.
CREATE TABLE IF NOT EXISTS unidadmedida_producto (
    id int IDENTITY (1,1) PRIMARY KEY,
    codic_article nvarchar(20),
    barcode nvarchar(100),
    precio float,
    dto float,
    cantidad float,
    unidadmedida nvarchar(10),
    existencias float,
    descripcion nvarchar(50),
    unidadmedidabase nvarchar(10)
);
CREATE INDEX IF NOT EXISTS unidadmedida_productoA1
    ON unidadmedida_producto (codic_article, unidadmedida);
CREATE INDEX IF NOT EXISTS IDX2 ON unidadmedida_producto (codic_article, barcode);
CREATE INDEX IF NOT EXISTS IDX3 ON unidadmedida_producto (barcode);
CREATE INDEX IF NOT EXISTS IDX4
    ON unidadmedida_producto (codic_article, unidadmedida, unidadmedidabase);

-- Variant values (sizes, colours) by variant group.
CREATE TABLE IF NOT EXISTS VARIANTES (
    id int IDENTITY (1,1) PRIMARY KEY,
    CODIGO nvarchar(10),
    DESCRIPCION nvarchar(50),
    GRUPO_VARIANTE nvarchar(10),
    TIPO int,
    ORDEN int
);
CREATE INDEX IF NOT EXISTS Variantes1 ON VARIANTES (CODIGO, TIPO);
CREATE INDEX IF NOT EXISTS Variantes2 ON VARIANTES (GRUPO_VARIANTE, TIPO);

-- The variant combinations that exist for an article.
CREATE TABLE IF NOT EXISTS VARIANTES_PRODUCTO (
    id int IDENTITY (1,1) PRIMARY KEY,
    CODIGO nvarchar(20),
    DESCRIPCION nvarchar(50),
    VARIANTE1 nvarchar(10),
    VARIANTE2 nvarchar(10),
    VARIANTE3 nvarchar(10),
    VARIANTE4 nvarchar(10),
    BARCODE nvarchar(100),
    PRECIO float,
    DTO float,
    STOCK_MAX float,
    STOCK_MIN float,
    Codigo_GrupoVariante1 nvarchar(50),
    Codigo_GrupoVariante2 nvarchar(50),
    Descripcion1 nvarchar(50),
    Descripcion2 nvarchar(50),
    STOCK float,
    QUANTITAT float,
    Estado bit,
    tpv bit
);
CREATE INDEX IF NOT EXISTS VariantesProducto1a
    ON VARIANTES_PRODUCTO (CODIGO, Codigo_GrupoVariante1);
CREATE INDEX IF NOT EXISTS VariantesProducto2a
    ON VARIANTES_PRODUCTO (CODIGO, Codigo_GrupoVariante2);
CREATE INDEX IF NOT EXISTS VariantesProducto3a ON VARIANTES_PRODUCTO (CODIGO, VARIANTE1, VARIANTE2);
