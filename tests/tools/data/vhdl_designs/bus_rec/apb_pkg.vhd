library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package apb_pkg is
  constant APB_ADDR_W : natural := 12;
  constant APB_DATA_W : natural := 32;

  type apb_req_t is record
    paddr   : std_ulogic_vector(APB_ADDR_W - 1 downto 0);
    psel    : std_ulogic;
    penable : std_ulogic;
    pwrite  : std_ulogic;
    pwdata  : std_ulogic_vector(APB_DATA_W - 1 downto 0);
    pstrb   : std_ulogic_vector(APB_DATA_W / 8 - 1 downto 0);
  end record;

  type apb_rsp_t is record
    prdata  : std_ulogic_vector(APB_DATA_W - 1 downto 0);
    pready  : std_ulogic;
    pslverr : std_ulogic;
  end record;

  constant APB_REQ_IDLE : apb_req_t := (paddr => (others => '0'), pwdata => (others => '0'),
                                        pstrb => (others => '0'), others => '0');
  constant APB_RSP_IDLE : apb_rsp_t := (prdata => (others => '0'), pready => '1', pslverr => '0');

  type apb_rsp_vec_t is array (natural range <>) of apb_rsp_t;

  type reg_map_entry_t is record
    offset : natural;
    reset  : std_ulogic_vector(APB_DATA_W - 1 downto 0);
    rw     : boolean;
  end record;
  type reg_map_t is array (natural range <>) of reg_map_entry_t;

  constant DEFAULT_MAP : reg_map_t(0 to 3) := (
    0 => (offset => 16#000#, reset => x"00000000", rw => true),
    1 => (offset => 16#004#, reset => x"DEADBEEF", rw => false),
    2 => (offset => 16#008#, reset => (others => '1'), rw => true),
    3 => (offset => 16#00C#, reset => (31 => '1', others => '0'), rw => true));

  function apb_write(req : apb_req_t; offs : natural) return boolean;
  function apb_read(req : apb_req_t; offs : natural) return boolean;
end package;

package body apb_pkg is
  function apb_write(req : apb_req_t; offs : natural) return boolean is
  begin
    return req.psel = '1' and req.penable = '1' and req.pwrite = '1' and
           to_integer(unsigned(req.paddr)) = offs;
  end function;

  function apb_read(req : apb_req_t; offs : natural) return boolean is
  begin
    return req.psel = '1' and req.pwrite = '0' and to_integer(unsigned(req.paddr)) = offs;
  end function;
end package body;
