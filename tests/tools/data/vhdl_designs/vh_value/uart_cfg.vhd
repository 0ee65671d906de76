-- A UART configured by strings, as a build script hands them over: the baud divider and the
-- word length as decimal texts, the parity by name.
library ieee;
use ieee.std_logic_1164.all;

entity uart_cfg is
  generic (
    DIV_TEXT  : string := " 434";
    BITS_TEXT : string := "7";
    PARITY    : string := "even";
    TWO_STOP  : string := "FALSE"
  );
  port (clk, rst, start : in std_logic; data : in std_logic_vector(8 downto 0); tx, busy : out std_logic);
end entity;

architecture rtl of uart_cfg is
  type parity_t is (none, odd, even);
  constant DIV  : positive := integer'value(DIV_TEXT);
  constant BITS : positive := natural'value(BITS_TEXT);
  component uart_core
    generic (DIV : integer := 16; BITS : integer := 8; PARITY : integer := 0; STOP : integer := 1);
    port (clk, rst, start : in std_logic; data : in std_logic_vector(BITS - 1 downto 0); tx : out std_logic; busy : out std_logic);
  end component;
begin
  u_core : uart_core
    generic map (DIV => DIV, BITS => BITS, PARITY => parity_t'pos(parity_t'value(PARITY)),
                 STOP => boolean'pos(boolean'value(TWO_STOP)) + 1)
    port map (clk => clk, rst => rst, start => start, data => data(BITS - 1 downto 0), tx => tx, busy => busy);
end architecture;
