library ieee;
use ieee.std_logic_1164.all;

-- Component declarations of device primitives; their models come from the vendor library at
-- implementation time, so no entity exists here.
package prims_pkg is
  component BUFG
    port (O : out std_ulogic; I : in std_ulogic);
  end component;

  component IBUFDS
    generic (DIFF_TERM : boolean := false; IOSTANDARD : string := "DEFAULT");
    port (O : out std_ulogic; I : in std_ulogic; IB : in std_ulogic);
  end component;

  component ODDR
    generic (DDR_CLK_EDGE : string := "OPPOSITE_EDGE"; INIT : bit := '0'; SRTYPE : string := "SYNC");
    port (Q : out std_ulogic; C : in std_ulogic; CE : in std_ulogic; D1 : in std_ulogic; D2 : in std_ulogic;
          R : in std_ulogic := '0'; S : in std_ulogic := '0');
  end component;

  component RAMB_TDP
    generic (
      DATA_WIDTH : integer := 36;
      INIT_00    : bit_vector(255 downto 0) := (others => '0');
      WRITE_MODE : string := "WRITE_FIRST"
    );
    port (
      CLKA  : in  std_ulogic;
      ENA   : in  std_ulogic;
      WEA   : in  std_logic_vector(3 downto 0);
      ADDRA : in  std_logic_vector(9 downto 0);
      DIA   : in  std_logic_vector(31 downto 0);
      DOA   : out std_logic_vector(31 downto 0)
    );
  end component;
end package;
