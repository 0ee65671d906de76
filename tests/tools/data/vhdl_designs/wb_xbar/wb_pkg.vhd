library ieee;
use ieee.std_logic_1164.all;

package wb_pkg is
  constant c_wb_addr_width : integer := 32;
  constant c_wb_data_width : integer := 32;
  subtype t_wb_addr is std_logic_vector(c_wb_addr_width - 1 downto 0);
  subtype t_wb_data is std_logic_vector(c_wb_data_width - 1 downto 0);
  subtype t_wb_sel  is std_logic_vector(c_wb_data_width / 8 - 1 downto 0);

  type t_wishbone_master_out is record
    cyc : std_logic;
    stb : std_logic;
    adr : t_wb_addr;
    sel : t_wb_sel;
    we  : std_logic;
    dat : t_wb_data;
  end record t_wishbone_master_out;
  subtype t_wishbone_slave_in is t_wishbone_master_out;

  type t_wishbone_slave_out is record
    ack   : std_logic;
    err   : std_logic;
    stall : std_logic;
    dat   : t_wb_data;
  end record t_wishbone_slave_out;
  subtype t_wishbone_master_in is t_wishbone_slave_out;

  type t_wishbone_slave_in_array  is array (natural range <>) of t_wishbone_slave_in;
  type t_wishbone_slave_out_array is array (natural range <>) of t_wishbone_slave_out;
  type t_wishbone_address_array   is array (natural range <>) of t_wb_addr;

  constant cc_dummy_slave_out : t_wishbone_slave_out := ('0', '0', '0', (others => 'X'));
  constant cc_dummy_address   : t_wb_addr := (others => 'X');
end wb_pkg;
