library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package gpt_pkg is
  constant NTIMERS : integer := 2;
  constant DEF_TIMERS : integer := 2;
  type timer_reg is record
    enable  : std_ulogic;
    reload  : std_ulogic;
    value   : unsigned(15 downto 0);
    rld_val : unsigned(15 downto 0);
  end record;
  type timer_array is array (natural range <>) of timer_reg;

  type gpt_in_type is record
    sel   : std_ulogic;
    write : std_ulogic;
    addr  : std_logic_vector(7 downto 2);
    wdata : std_logic_vector(31 downto 0);
  end record;
  type gpt_out_type is record
    rdata : std_logic_vector(31 downto 0);
    irq   : std_logic_vector(NTIMERS - 1 downto 0);
  end record;

  constant timer_none : timer_reg := ('0', '0', (others => '0'), (others => '0'));

  component gptimer
    generic (pindex : integer := 0; ntimers : integer range 1 to 7 := DEF_TIMERS; sbits : integer := 8);
    port (rst : in std_ulogic; clk : in std_ulogic; gpti : in gpt_in_type; gpto : out gpt_out_type);
  end component;
end package;
