library ieee;
use ieee.std_logic_1164.all;

package axil_pkg is
  type axil_m2s is record
    awaddr  : std_logic_vector(11 downto 0);
    awvalid : std_logic;
    wdata   : std_logic_vector(31 downto 0);
    wstrb   : std_logic_vector(3 downto 0);
    wvalid  : std_logic;
    bready  : std_logic;
    araddr  : std_logic_vector(11 downto 0);
    arvalid : std_logic;
    rready  : std_logic;
  end record;
  type axil_s2m is record
    awready, wready : std_logic;
    bresp   : std_logic_vector(1 downto 0);
    bvalid  : std_logic;
    arready : std_logic;
    rdata   : std_logic_vector(31 downto 0);
    rresp   : std_logic_vector(1 downto 0);
    rvalid  : std_logic;
  end record;
  constant AXIL_S2M_IDLE : axil_s2m := (awready | wready | bvalid | arready | rvalid => '0',
                                        bresp | rresp => "00", rdata => (others => '0'));
  type slv32_array is array (natural range <>) of std_logic_vector(31 downto 0);
end package;
