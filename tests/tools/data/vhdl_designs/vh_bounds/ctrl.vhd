-- A controller whose Verilog cells take their sizes from the bounds of its subtypes, types
-- and ports.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.ctrl_pkg.all;

entity ctrl is
  port (
    clk, rst : in std_logic;
    we       : in std_logic;
    waddr    : in std_logic_vector(31 downto 0);
    raddr    : in std_logic_vector(31 downto 0);
    wdata    : in std_logic_vector(23 downto 0);
    rdata    : out std_logic_vector(23 downto 0);
    state    : out std_logic_vector(4 downto 0);
    sample   : in std_logic_vector(1 to 12);
    delayed  : out std_logic_vector(1 to 12)
  );
end entity;

architecture rtl of ctrl is
  component regfile
    generic (DEPTH : integer := 2; W : integer := 1; FIRST : integer := 0);
    port (clk, we : in std_logic; waddr, raddr : in std_logic_vector(31 downto 0);
          wdata : in std_logic_vector(W - 1 downto 0); rdata : out std_logic_vector(W - 1 downto 0));
  end component;
  component onehot
    generic (N : integer := 2);
    port (clk, rst : in std_logic; sel : in std_logic_vector(31 downto 0); q : out std_logic_vector(N - 1 downto 0));
  end component;
  component tap_delay
    generic (TAPS : integer := 1; MSB : integer := 0);
    port (clk : in std_logic; d : in std_logic_vector(MSB downto 0); q : out std_logic_vector(MSB downto 0));
  end component;
  signal sel : std_logic_vector(31 downto 0);
  signal d, q : std_logic_vector(sample'length - 1 downto 0);
begin
  u_regs : regfile
    generic map (DEPTH => reg_index_t'high - reg_index_t'low + 1, W => wdata'high + 1, FIRST => reg_index_t'left)
    port map (clk => clk, we => we, waddr => waddr, raddr => raddr, wdata => wdata, rdata => rdata);
  u_state : onehot
    generic map (N => state_t'pos(state_t'high) + 1)
    port map (clk => clk, rst => rst, sel => sel, q => state);
  sel <= std_logic_vector(to_unsigned(state_t'pos(busy_t'right) - state_t'pos(busy_t'left), 32));
  d <= sample;
  u_taps : tap_delay
    generic map (TAPS => coef_array_t'length + level_t'low, MSB => sample'right - sample'left)
    port map (clk => clk, d => d, q => q);
  delayed <= q;
end architecture;
