-- Bus interconnects on arrays of records: a crossbar of wishbone-style masters and slaves with an
-- address map given as a generic of an array of records, and an AXI-lite decoder whose ports are
-- arrays of records with unconstrained elements and whose generics include a type.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package wb_pkg is
  constant C_ADDR_W : positive := 32;
  constant C_DATA_W : positive := 32;
  subtype addr_t is std_ulogic_vector(C_ADDR_W - 1 downto 0);
  subtype data_t is std_ulogic_vector(C_DATA_W - 1 downto 0);
  subtype sel_t is std_ulogic_vector(C_DATA_W / 8 - 1 downto 0);

  type wb_req_t is record
    adr : addr_t;
    dat : data_t;
    sel : sel_t;
    we  : std_ulogic;
    cyc : std_ulogic;
    stb : std_ulogic;
  end record wb_req_t;

  type wb_rsp_t is record
    dat : data_t;
    ack : std_ulogic;
    err : std_ulogic;
    stall : std_ulogic;
  end record;

  constant WB_REQ_IDLE : wb_req_t := (adr => (others => '0'), dat => (others => '0'),
                                      sel => (others => '0'), others => '0');
  constant WB_RSP_IDLE : wb_rsp_t := (dat => (others => '0'), others => '0');

  type wb_req_array_t is array (natural range <>) of wb_req_t;
  type wb_rsp_array_t is array (natural range <>) of wb_rsp_t;

  type region_t is record
    base : addr_t;
    mask : addr_t;
  end record;
  type region_array_t is array (natural range <>) of region_t;

  function region(base, size : natural) return region_t;
  function decode(adr : addr_t; map_c : region_array_t) return integer;
  function or_reduce_rsp(r : wb_rsp_array_t) return wb_rsp_t;
  function onehot_index(v : std_ulogic_vector) return natural;
end package wb_pkg;

package body wb_pkg is
  function region(base, size : natural) return region_t is
    variable r : region_t;
  begin
    r.base := std_ulogic_vector(to_unsigned(base, C_ADDR_W));
    r.mask := not std_ulogic_vector(to_unsigned(size - 1, C_ADDR_W));
    return r;
  end function;

  function decode(adr : addr_t; map_c : region_array_t) return integer is
  begin
    for i in map_c'range loop
      if (adr and map_c(i).mask) = map_c(i).base then
        return i;
      end if;
    end loop;
    return -1;
  end function decode;

  function or_reduce_rsp(r : wb_rsp_array_t) return wb_rsp_t is
    variable acc : wb_rsp_t := WB_RSP_IDLE;
  begin
    for i in r'range loop
      acc.dat := acc.dat or r(i).dat;
      acc.ack := acc.ack or r(i).ack;
      acc.err := acc.err or r(i).err;
      acc.stall := acc.stall or r(i).stall;
    end loop;
    return acc;
  end;

  function onehot_index(v : std_ulogic_vector) return natural is
    variable idx : natural := 0;
  begin
    for i in v'range loop
      if v(i) = '1' then idx := i; end if;
    end loop;
    return idx;
  end function;
end package body wb_pkg;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.wb_pkg.all;

entity wb_arbiter is
  generic (
    G_MASTERS : positive := 2;
    G_ROUND_ROBIN : boolean := true);
  port (
    clk, rst : in std_ulogic;
    req      : in std_ulogic_vector(G_MASTERS - 1 downto 0);
    gnt      : out std_ulogic_vector(G_MASTERS - 1 downto 0));
end entity;

architecture rtl of wb_arbiter is
  signal gnt_r : std_ulogic_vector(gnt'range) := (others => '0');
  signal last  : natural range 0 to G_MASTERS - 1 := 0;
begin
  gnt <= gnt_r;
  process (clk)
    variable n : natural;
    variable found : boolean;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        gnt_r <= (others => '0');
        last <= 0;
      elsif (gnt_r and req) = (gnt_r'range => '0') then
        gnt_r <= (others => '0');
        found := false;
        for k in 1 to G_MASTERS loop
          n := (last + k) mod G_MASTERS when G_ROUND_ROBIN else k - 1;
          if req(n) = '1' and not found then
            gnt_r(n) <= '1';
            last <= n;
            found := true;
          end if;
        end loop;
      end if;
    end if;
  end process;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use work.wb_pkg.all;

entity wb_xbar is
  generic (
    G_MASTERS : positive := 2;
    G_SLAVES  : positive := 3;
    G_MAP     : region_array_t := (0 => (base => x"00000000", mask => x"FFFF0000"),
                                   1 => (base => x"00010000", mask => x"FFFF0000"),
                                   2 => (base => x"10000000", mask => x"F0000000")));
  port (
    clk   : in  std_ulogic;
    rst   : in  std_ulogic;
    m_req : in  wb_req_array_t(0 to G_MASTERS - 1);
    m_rsp : out wb_rsp_array_t(0 to G_MASTERS - 1);
    s_req : out wb_req_array_t(0 to G_SLAVES - 1);
    s_rsp : in  wb_rsp_array_t(0 to G_SLAVES - 1));
end entity wb_xbar;

architecture rtl of wb_xbar is
  type sel_matrix_t is array (0 to G_SLAVES - 1) of std_ulogic_vector(G_MASTERS - 1 downto 0);
  signal want, gnt : sel_matrix_t;
  signal cyc_req : std_ulogic_vector(G_MASTERS - 1 downto 0);
begin
  assert G_MAP'length = G_SLAVES report "map size " & integer'image(G_MAP'length) severity failure;

  g_req : for m in m_req'range generate
    cyc_req(m) <= m_req(m).cyc;
  end generate;

  g_slave : for s in 0 to G_SLAVES - 1 generate
    signal sel_m : natural range 0 to G_MASTERS - 1;
  begin
    process (all)
    begin
      for m in 0 to G_MASTERS - 1 loop
        want(s)(m) <= '1' when m_req(m).cyc = '1' and decode(m_req(m).adr, G_MAP) = s else '0';
      end loop;
    end process;

    u_arb : entity work.wb_arbiter
      generic map (G_MASTERS => G_MASTERS)
      port map (clk => clk, rst => rst, req => want(s), gnt => gnt(s));

    sel_m <= onehot_index(gnt(s));
    s_req(s) <= m_req(sel_m) when (or gnt(s)) = '1' else WB_REQ_IDLE;
  end generate g_slave;

  p_rsp : process (all)
    variable r : wb_rsp_array_t(0 to G_SLAVES - 1);
  begin
    for m in 0 to G_MASTERS - 1 loop
      for s in 0 to G_SLAVES - 1 loop
        r(s) := s_rsp(s) when gnt(s)(m) = '1' else WB_RSP_IDLE;
      end loop;
      m_rsp(m) <= or_reduce_rsp(r);
    end loop;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.wb_pkg.all;

entity wb_ram is
  generic (G_WORDS : positive := 256; G_INIT : data_t := (others => '0'));
  port (clk : in std_ulogic; req : in wb_req_t; rsp : out wb_rsp_t);
end entity;

architecture rtl of wb_ram is
  type mem_t is array (0 to G_WORDS - 1) of data_t;
  signal mem : mem_t := (others => G_INIT);
  signal ack : std_ulogic := '0';
  constant AW : natural := 8;
begin
  process (clk)
    variable a : natural range 0 to G_WORDS - 1;
  begin
    if rising_edge(clk) then
      a := to_integer(unsigned(req.adr(AW + 1 downto 2))) mod G_WORDS;
      ack <= req.cyc and req.stb and not ack;
      if req.cyc = '1' and req.stb = '1' and req.we = '1' then
        for b in req.sel'range loop
          if req.sel(b) = '1' then
            mem(a)(8 * b + 7 downto 8 * b) <= req.dat(8 * b + 7 downto 8 * b);
          end if;
        end loop;
      end if;
      rsp.dat <= mem(a);
    end if;
  end process;
  rsp.ack <= ack;
  rsp.err <= '0';
  rsp.stall <= '0';
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.wb_pkg.all;

entity wb_soc is
  port (clk, rst : in std_ulogic;
        m_req : in wb_req_array_t(0 to 1);
        m_rsp : out wb_rsp_array_t(0 to 1));
end;

architecture struct of wb_soc is
  constant MAP_C : region_array_t(0 to 2) := (region(16#0000#, 16#1000#), region(16#1000#, 16#1000#),
                                              region(16#8000#, 16#8000#));
  signal s_req : wb_req_array_t(0 to 2);
  signal s_rsp : wb_rsp_array_t(0 to 2);
begin
  u_xbar : entity work.wb_xbar
    generic map (G_MASTERS => 2, G_SLAVES => 3, G_MAP => MAP_C)
    port map (clk => clk, rst => rst, m_req => m_req, m_rsp => m_rsp, s_req => s_req, s_rsp => s_rsp);
  g_ram : for i in s_req'range generate
    u_ram : entity work.wb_ram
      generic map (G_WORDS => 64, G_INIT => x"DEADBEEF")
      port map (clk => clk, req => s_req(i), rsp => s_rsp(i));
  end generate;
end architecture;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package axi_pkg is
  type axi_cfg_t is record
    addr_w : positive;
    data_w : positive;
    id_w   : natural;
  end record;
  constant AXI_DEFAULT : axi_cfg_t := (addr_w => 32, data_w => 64, id_w => 4);

  type axil_m2s_t is record
    awaddr  : std_logic_vector;
    awvalid : std_logic;
    wdata   : std_logic_vector;
    wstrb   : std_logic_vector;
    wvalid  : std_logic;
    bready  : std_logic;
    araddr  : std_logic_vector;
    arvalid : std_logic;
    rready  : std_logic;
  end record;
  type axil_s2m_t is record
    awready : std_logic;
    wready  : std_logic;
    bresp   : std_logic_vector(1 downto 0);
    bvalid  : std_logic;
    arready : std_logic;
    rdata   : std_logic_vector;
    rresp   : std_logic_vector(1 downto 0);
    rvalid  : std_logic;
  end record;
  type axil_m2s_array_t is array (natural range <>) of axil_m2s_t;
  type axil_s2m_array_t is array (natural range <>) of axil_s2m_t;

  subtype axil32_m2s_t is axil_m2s_t(awaddr(31 downto 0), wdata(31 downto 0), wstrb(3 downto 0),
                                     araddr(31 downto 0));
  subtype axil32_s2m_t is axil_s2m_t(rdata(31 downto 0));

  type addr_vec_t is array (natural range <>) of unsigned(31 downto 0);
  type int_vec_t is array (natural range <>) of integer;

  constant RESP_OKAY   : std_logic_vector(1 downto 0) := "00";
  constant RESP_SLVERR : std_logic_vector(1 downto 0) := "10";
  constant RESP_DECERR : std_logic_vector(1 downto 0) := "11";

  function axil_m2s_init(c : axi_cfg_t) return axil_m2s_t;
  function clog2(n : positive) return natural;
  function sum(v : int_vec_t) return integer;
end package;

package body axi_pkg is
  function axil_m2s_init(c : axi_cfg_t) return axil_m2s_t is
    variable r : axil_m2s_t(awaddr(c.addr_w - 1 downto 0), wdata(c.data_w - 1 downto 0),
                            wstrb(c.data_w / 8 - 1 downto 0), araddr(c.addr_w - 1 downto 0));
  begin
    r.awaddr := (others => '0');
    r.araddr := (r.araddr'range => '0');
    r.wdata := (others => '0');
    r.wstrb := (others => '1');
    r.awvalid := '0'; r.wvalid := '0'; r.bready := '0'; r.arvalid := '0'; r.rready := '0';
    return r;
  end function;

  function clog2(n : positive) return natural is
    variable r : natural := 0;
    variable v : natural := 1;
  begin
    while v < n loop
      v := v * 2;
      r := r + 1;
    end loop;
    return r;
  end function;

  function sum(v : int_vec_t) return integer is
    variable s : integer := 0;
  begin
    for i in v'range loop s := s + v(i); end loop;
    return s;
  end;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.axi_pkg.all;

entity axil_decoder is
  generic (
    CFG     : axi_cfg_t := AXI_DEFAULT;
    BASES   : addr_vec_t;
    SIZES   : int_vec_t;
    type tag_t;
    TAG_DEF : tag_t);
  port (
    clk     : in std_logic;
    aresetn : in std_logic;
    s_m2s   : in axil32_m2s_t;
    s_s2m   : out axil32_s2m_t;
    m_m2s   : out axil_m2s_array_t(BASES'range)(awaddr(31 downto 0), wdata(31 downto 0), wstrb(3 downto 0),
                                                 araddr(31 downto 0));
    m_s2m   : in  axil_s2m_array_t(BASES'range)(rdata(31 downto 0));
    tag_o   : out tag_t);
end entity;

architecture rtl of axil_decoder is
  constant N : natural := BASES'length;
  signal wsel, rsel : integer range -1 to N - 1 := -1;
  function hit(a : std_logic_vector; i : natural) return boolean is
    constant lo : unsigned(31 downto 0) := BASES(i);
  begin
    return unsigned(a) >= lo and unsigned(a) < lo + to_unsigned(SIZES(i), 32);
  end function;
begin
  assert BASES'length = SIZES'length severity failure;
  tag_o <= TAG_DEF;

  process (clk)
  begin
    if rising_edge(clk) then
      if aresetn = '0' then
        wsel <= -1;
        rsel <= -1;
      else
        if s_m2s.awvalid = '1' and wsel = -1 then
          for i in 0 to N - 1 loop
            if hit(s_m2s.awaddr, i) then wsel <= i; end if;
          end loop;
        end if;
        if s_m2s.arvalid = '1' and rsel < 0 then
          for i in BASES'range loop
            next when not hit(s_m2s.araddr, i);
            rsel <= i;
            exit;
          end loop;
        end if;
      end if;
    end if;
  end process;

  g_out : for i in BASES'range generate
    m_m2s(i).awaddr <= s_m2s.awaddr;
    m_m2s(i).awvalid <= s_m2s.awvalid when wsel = i else '0';
    m_m2s(i).wdata <= s_m2s.wdata;
    m_m2s(i).wstrb <= s_m2s.wstrb;
    m_m2s(i).wvalid <= s_m2s.wvalid when wsel = i else '0';
    m_m2s(i).bready <= s_m2s.bready;
    m_m2s(i).araddr <= s_m2s.araddr;
    m_m2s(i).arvalid <= s_m2s.arvalid when rsel = i else '0';
    m_m2s(i).rready <= s_m2s.rready;
  end generate;

  s_s2m <= m_s2m(rsel) when rsel >= 0 else
           (rdata => (31 downto 0 => '0'), bresp => RESP_DECERR, rresp => RESP_DECERR, others => '0');
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.axi_pkg.all;

entity axil_top is
  port (clk, aresetn : in std_logic; s_m2s : in axil32_m2s_t; s_s2m : out axil32_s2m_t);
end;

architecture rtl of axil_top is
  constant BASES : addr_vec_t(0 to 1) := (x"4000_0000", x"4001_0000");
  signal m_m2s : axil_m2s_array_t(0 to 1)(awaddr(31 downto 0), wdata(31 downto 0), wstrb(3 downto 0),
                                         araddr(31 downto 0));
  signal m_s2m : axil_s2m_array_t(0 to 1)(rdata(31 downto 0));
  type color_t is (red, green, blue);
  signal tag : color_t;
begin
  u_dec : entity work.axil_decoder
    generic map (BASES => BASES, SIZES => (16#1000#, 16#100#), tag_t => color_t, TAG_DEF => green)
    port map (clk => clk, aresetn => aresetn, s_m2s => s_m2s, s_s2m => s_s2m,
              m_m2s => m_m2s, m_s2m => m_s2m, tag_o => tag);
  g_slv : for i in m_s2m'range generate
    m_s2m(i) <= (awready => '1', wready => '1', bresp => RESP_OKAY, bvalid => m_m2s(i).wvalid,
                 arready => '1', rdata => std_logic_vector(to_unsigned(i, 32)), rresp => RESP_OKAY,
                 rvalid => m_m2s(i).arvalid);
  end generate;
end architecture;
