library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package bus_pkg is
  constant LANES : natural := 4;
  subtype byte_t is std_logic_vector(7 downto 0);
  type byte_array_t is array (0 to LANES - 1) of byte_t;
  type req_t is record
    valid : std_logic;
    addr  : unsigned(11 downto 0);
    data  : byte_array_t;
    be    : std_logic_vector(LANES - 1 downto 0);
  end record;
  type rsp_t is record
    ready : std_logic;
    rdata : byte_array_t;
  end record;
  constant REQ_IDLE : req_t := (valid => '0', addr => (others => '0'), data => (others => (others => '0')),
                                be => (others => '0'));
  constant RSP_IDLE : rsp_t := ('0', (others => x"00"));
  type req_array_t is array (natural range <>) of req_t;
end package;
