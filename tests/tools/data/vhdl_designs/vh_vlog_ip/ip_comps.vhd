library ieee;
use ieee.std_logic_1164.all;

package ip_comps is
  component sync_fifo_ip
    generic (
      WIDTH     : integer := 8;
      DEPTH_LOG : integer := 4;
      MODE      : string  := "STD";
      ECC       : std_logic := '0';
      CLK_MHZ   : real    := 100.0
    );
    port (
      clk, rst, wr_en : in  std_logic;
      din             : in  std_logic_vector(WIDTH - 1 downto 0);
      rd_en           : in  std_logic;
      dout            : out std_logic_vector(WIDTH - 1 downto 0);
      full, empty     : out std_logic
    );
  end component;

  component crc_ip
    generic (POLY : std_logic_vector(15 downto 0) := x"1021"; SEED : std_logic_vector(15 downto 0) := x"FFFF";
             REFLECT : integer := 0);
    port (clk, init, en : in std_logic; d : in std_logic_vector(7 downto 0); crc : out std_logic_vector(15 downto 0));
  end component;
end package;
