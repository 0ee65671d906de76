library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

entity periph_top is
    generic (
        CLK_HZ   : natural := 50_000_000;
        PWM_HZ   : natural := 200_000;
        CHANNELS : positive := 3;
        EDGES    : std_logic_vector(3 downto 0) := "1010"
    );
    port (
        clk  : in  std_logic;
        duty : in  std_logic_vector(7 downto 0);
        src  : in  std_logic_vector(3 downto 0);
        pwm  : out std_logic_vector(CHANNELS - 1 downto 0);
        irq  : out std_logic
    );
end entity;

architecture rtl of periph_top is
    constant RATIO : real := real(CLK_HZ) / real(PWM_HZ);
    constant CNT_W : natural := integer(ceil(log2(RATIO)));

    component pwm_core is
        generic (
            CNT_W     : integer := 8;
            DUTY_INIT : std_logic_vector(7 downto 0) := x"80";
            DIV       : real := 2.5;
            NAME      : string := "pwm";
            OFFSET    : integer := -2;
            INVERT    : std_logic := '0'
        );
        port (
            clk   : in  std_logic;
            duty  : in  std_logic_vector(CNT_W - 1 downto 0);
            pwm_o : out std_logic;
            cnt_o : out std_logic_vector(CNT_W - 1 downto 0)
        );
    end component;

    component irq_ctrl is
        generic (N : integer := 4; EDGE : std_logic_vector; LEVEL_HI : boolean := true);
        port (clk : in std_logic; src : in std_logic_vector(N - 1 downto 0); irq : out std_logic);
    end component;

    signal duty_w : std_logic_vector(CNT_W - 1 downto 0);
begin
    duty_w <= std_logic_vector(resize(unsigned(duty), CNT_W));

    g_ch : for i in 0 to CHANNELS - 1 generate
        u_pwm : pwm_core
            generic map (
                CNT_W     => CNT_W,
                DUTY_INIT => std_logic_vector(to_unsigned(16 * i + 1, 8)),
                DIV       => RATIO / 2.0,
                NAME      => "ch" & integer'image(i),
                OFFSET    => i - 1,
                INVERT    => EDGES(i)
            )
            port map (clk => clk, duty => duty_w, pwm_o => pwm(i), cnt_o => open);
    end generate;

    u_irq : irq_ctrl
        generic map (N => 4, EDGE => EDGES, LEVEL_HI => false)
        port map (clk => clk, src => src, irq => irq);
end architecture;
